/*
 * Boils a SceneView and the stored preferences down to sorted sets, counts and whole percents,
 * then turns them into text. snapshotOf takes the copy, key joins its fields into one string for
 * comparing states, describe lists the state for a reader, and changes compares two snapshots
 * field by field. An empty collection is written as "none" in key and describe, while setChange
 * returns an empty string when nothing differs.
 */
#include "app/autoplay/snapshot.h"

#include <cmath>

#include "engine/storage/preferences.h"

namespace app::autoplay {

namespace {

// The set is already sorted, so the text does not depend on the order in which the view found the
// items.
std::string list(const std::set<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ", ") + i;
    return out.empty() ? "none" : out;
}

template <class Map>
std::string pairs(const Map& m) {
    std::string out;
    for (const auto& [k, v] : m) out += (out.empty() ? "" : ", ") + k + "=" + std::to_string(v);
    return out.empty() ? "none" : out;
}

// "+a +b -c" for the names that appeared and went.
std::string setChange(const std::set<std::string>& before, const std::set<std::string>& after) {
    // With {a, c} before and {a, b} after this gives "+b -c"; equal sets give an empty string.
    std::string out;
    for (const auto& a : after)
        if (!before.count(a)) out += (out.empty() ? "+" : " +") + a;
    for (const auto& b : before)
        if (!after.count(b)) out += (out.empty() ? "-" : " -") + b;
    return out;
}

void add(std::string& out, const std::string& part) {
    if (!part.empty()) out += (out.empty() ? "" : "; ") + part;
}

}  // namespace

Snapshot snapshotOf(engine::World& world, const SceneView& view) {
    Snapshot s;
    s.scene = view.scene;
    s.pulsing.insert(view.pulsingPaths.begin(), view.pulsingPaths.end());
    for (const ButtonSight& b : view.buttons) s.buttons.insert(b.path);
    for (const TriggerSight& t : view.triggers) s.triggers.insert(t.path);
    s.coverage = view.coverageCount();
    s.masksOn = view.masksOn;
    // Rounding to whole percents hides tiny slider moves: 0.376 and 0.381 both become 38, so
    // neither key nor changes sees a difference.
    for (const auto& [path, value] : view.bars) s.bars[path] = int(std::lround(value * 100));
    s.prefs = world.prefs().all();
    s.levelUp = view.levelUpShown;
    return s;
}

std::string Snapshot::key() const {
    return scene + "|" + list(pulsing) + "|" + list(buttons) + "|" + list(triggers) + "|" + std::to_string(coverage) +
           "|" + std::to_string(masksOn) + "|" + pairs(bars) + "|" + pairs(prefs) + "|" + (levelUp ? "1" : "0");
}

std::vector<std::string> Snapshot::describe() const {
    return {
        "scene: " + scene,
        "pulsing: " + list(pulsing),
        "buttons on screen: " + list(buttons),
        "live coverage points: " + std::to_string(coverage),
        "masks on: " + std::to_string(masksOn),
        "bars (percent): " + pairs(bars),
        "preferences: " + pairs(prefs),
    };
}

std::string changes(const Snapshot& before, const Snapshot& after) {
    std::string out;
    // After a scene change only the new name is given, not the differences in what is on screen;
    // preferences and the level-up are still compared below.
    if (before.scene != after.scene) {
        add(out, "scene " + after.scene);
    } else {
        if (std::string p = setChange(before.pulsing, after.pulsing); !p.empty()) add(out, "pulsing " + p);
        if (std::string b = setChange(before.buttons, after.buttons); !b.empty()) add(out, "buttons " + b);
        if (before.coverage != after.coverage)
            add(out, "coverage points " + std::to_string(before.coverage) + " -> " + std::to_string(after.coverage));
        if (before.masksOn != after.masksOn)
            add(out, "masks on " + std::to_string(before.masksOn) + " -> " + std::to_string(after.masksOn));
        // Only bars present afterwards are walked, so a new or moved bar is reported and one that
        // has gone is not.
        for (const auto& [path, value] : after.bars) {
            auto it = before.bars.find(path);
            if (it == before.bars.end() || it->second != value) add(out, path + " " + std::to_string(value) + "%");
        }
    }
    for (const auto& [k, v] : after.prefs) {
        auto it = before.prefs.find(k);
        if (it == before.prefs.end() || it->second != v) add(out, "prefs " + k + "=" + std::to_string(v));
    }
    if (after.levelUp && !before.levelUp) add(out, "level up");
    return out.empty() ? "no visible change" : out;
}

}  // namespace app::autoplay

// The rows of the tool tables: what pressing or releasing a tool of a given name (or
// tag) does, and which contact calls which stage handler. Each stage family declares
// its own rows (a ToolRows of the family) and names its objects through small functions
// of the family and the tool, so its rows reach its own fields. Rows are tried in table
// order and are not exclusive; no name or tag matches rows of two families, so the
// order across families does not matter (LevelParts checks it).
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "game/level/level_core.h"
#include "game/level/require.h"

namespace game {

// An object a row of family F acts on: the tool's child, the head collider, a target…
template <class F>
using NodeOf = engine::Node& (*)(F& level, engine::Node& tool);
template <class F>
using Reaction = void (*)(F& level, engine::Node& tool);

template <size_t K, class F>
engine::Node& childOf(F&, engine::Node& tool) {
    return tool.child(K);
}
template <class F>
engine::Node& head(F& level, engine::Node&) {
    return *level.headCollider;
}

constexpr engine::Vec3 uniform(float s) { return {s, s, s}; }

// Which objects a row applies to: any of `names`, or every object tagged `tag`.
struct ToolMatch {
    std::vector<std::string_view> names;
    std::string_view tag = {};
    bool matches(const engine::Node& node) const;
    // True when `name` is one of `names` (a tag row matches by tag only).
    bool matches(std::string_view name) const;
};

// The hand indicator column: shown, hidden or left as it is; placed at an anchor plus
// (0, up, 0) when `at` is set; turned to `turn` degrees about z when set.
enum class Show { Keep, Shown, Hidden };
template <class F>
struct HandIndicator {
    Show show = Show::Keep;
    NodeOf<F> at = nullptr;
    float up = 0;
    std::optional<float> turn = {};
};

// The tool column: a local scale set, a growth added on each axis, a z rotation set.
struct ToolPose {
    std::optional<engine::Vec3> scale = {};
    float grow = 0;
    std::optional<float> rotation = {};
};

// A collider a press switches on must be switched off again when the tool is let go, or
// the stage goes on filling its bar after the tool was lifted. A reaction that switches
// a collider declares it in its row, and so does a press whose collider is meant to stay
// on, so pressRowsWithoutWayBack sees every one of them.
template <class F>
struct PressRow {
    ToolMatch match;
    HandIndicator<F> hand = {};
    NodeOf<F> collider = nullptr;  // the box collider this press enables
    ToolPose tool = {};
    Reaction<F> other = nullptr;
    NodeOf<F> otherEnables = nullptr;  // the box collider `other` enables, if any
    NodeOf<F> staysEnabled = nullptr;  // a collider enabled here that no release disables, on purpose
};

template <class F>
struct ReleaseRow {
    ToolMatch match;
    HandIndicator<F> hand = {};
    NodeOf<F> collider = nullptr;  // the box collider this release disables
    ToolPose tool = {};
    bool pulseOn = false;          // enable the tool's pulse again (else it stays off)
    Reaction<F> other = nullptr;
    NodeOf<F> otherDisables = nullptr;  // the box collider `other` disables, if any
};

enum class By { Tag, Name };
template <class F>
struct ContactRow {
    std::string_view self;   // this object's name
    By by;
    std::string_view other;  // the other object's tag or name
    void (*call)(F& level, engine::Node& self, engine::Node& other);
};

// A tool that does not simply follow the finger and slide home (LevelCore::Motion).
struct MotionRow {
    ToolMatch match;
    LevelCore::Motion motion;
};

// A family's tables: press, release, contact begin, contact continue, and how its tools
// that do not follow the finger move.
template <class F>
struct ToolRows {
    std::vector<PressRow<F>> press;
    std::vector<ReleaseRow<F>> release;
    std::vector<ContactRow<F>> contactBegin;
    std::vector<ContactRow<F>> contactContinue;
    std::vector<MotionRow> motion = {};
};

// The motion of the family's first row that matches `tool`, if any.
template <class F>
std::optional<LevelCore::Motion> motionOf(const ToolRows<F>& rows, const engine::Node& tool) {
    for (const MotionRow& row : rows.motion)
        if (row.match.matches(tool)) return row.motion;
    return std::nullopt;
}

void applyPose(engine::Node& tool, const ToolPose& pose);
void setPulse(engine::Node& tool, bool on);

template <class F>
void applyHand(F& level, engine::Node& tool, const HandIndicator<F>& hand) {
    if (hand.show == Show::Keep && !hand.at && !hand.turn) return;
    engine::Node& indicator = *level.handIndi;
    if (hand.at) indicator.setPosition(hand.at(level, tool).position() + engine::Vec3{0, hand.up, 0});
    if (hand.turn) indicator.setRotation({0, 0, *hand.turn});
    if (hand.show != Show::Keep) indicator.setActive(hand.show == Show::Shown);
}

// Each matching row on its own, columns in order: a press enables the row's collider, a
// release disables it. A fault in one row is reported (as `by`'s) and the others still
// apply.
template <class F, class Row>
void applyToolRows(F& level, const std::vector<Row>& rows, engine::Node& tool, const engine::Component& by) {
    constexpr bool press = std::is_same_v<Row, PressRow<F>>;
    for (const Row& row : rows) {
        if (!row.match.matches(tool)) continue;
        level.world().invoke(&by, press ? "press reaction" : "release reaction", [&] {
            applyHand(level, tool, row.hand);
            if (row.collider) require<engine::BoxTrigger>(row.collider(level, tool)).setEnabled(press);
            applyPose(tool, row.tool);
            if constexpr (!press) {
                if (row.pulseOn) setPulse(tool, true);
            }
            if (row.other) row.other(level, tool);
        });
    }
}

// Every matching row hides the hand indicator, then calls its handler.
template <class F>
void applyContactRows(F& level, const std::vector<ContactRow<F>>& rows, engine::Node& self, engine::Node& other) {
    for (const ContactRow<F>& row : rows) {
        if (row.self != self.name()) continue;
        if ((row.by == By::Tag ? other.tag() : other.name()) != row.other) continue;
        level.handIndi->setActive(false);
        row.call(level, self, other);
    }
}

// The colliders that the tool's press and release rows switch must be box triggers.
template <class F>
void checkRowColliders(F& level, const ToolRows<F>& rows, engine::Node& tool, engine::SceneReport& report) {
    auto need = [&](NodeOf<F> collider) {
        if (!collider) return;
        try {
            engine::Node& target = collider(level, tool);
            if (!target.get<engine::BoxTrigger>())
                report.fault(target, "needs a BoxTrigger: pressing " + tool.name() + " enables it");
        } catch (const engine::SceneFault& e) {
            report.fault(tool, e.what());
        }
    };
    for (const PressRow<F>& row : rows.press)
        if (row.match.matches(tool)) need(row.collider);
    for (const ReleaseRow<F>& row : rows.release)
        if (row.match.matches(tool)) need(row.collider);
}

// The press rows that enable a collider (through their collider column or their
// reaction) which no release row of the same tool disables (through its collider column
// or its reaction) and which the row does not declare to stay enabled: one line each,
// naming the tool or tag. Empty when every press has its way back.
template <class F>
std::vector<std::string> pressRowsWithoutWayBack(const ToolRows<F>& rows) {
    std::vector<std::string> out;
    auto covers = [](const ToolMatch& release, const ToolMatch& press, std::string_view name) {
        if (!press.tag.empty()) return release.tag == press.tag;
        return release.tag.empty() && release.matches(name);
    };
    for (const PressRow<F>& press : rows.press) {
        std::vector<std::string_view> keys = press.match.names;
        if (!press.match.tag.empty()) keys = {press.match.tag};
        for (NodeOf<F> collider : {press.collider, press.otherEnables}) {
            if (!collider || collider == press.staysEnabled) continue;
            for (std::string_view key : keys) {
                bool back = false;
                for (const ReleaseRow<F>& release : rows.release)
                    if ((release.collider == collider || release.otherDisables == collider) &&
                        covers(release.match, press.match, key))
                        back = true;
                if (!back)
                    out.push_back(std::string(press.match.tag.empty() ? "name \"" : "tag \"") + std::string(key) +
                                  "\": its press enables a collider that no release disables");
            }
        }
    }
    return out;
}

// What a family's rows match: "name X", "tag T" (press, release, motion), "contact X".
template <class F>
std::set<std::string> rowKeys(const ToolRows<F>& rows) {
    std::set<std::string> keys;
    auto add = [&](const ToolMatch& m) {
        for (std::string_view n : m.names) keys.insert("name \"" + std::string(n) + "\"");
        if (!m.tag.empty()) keys.insert("tag \"" + std::string(m.tag) + "\"");
    };
    for (const auto& row : rows.press) add(row.match);
    for (const auto& row : rows.release) add(row.match);
    for (const auto& row : rows.motion) add(row.match);
    for (const auto& row : rows.contactBegin) keys.insert("contact \"" + std::string(row.self) + "\"");
    for (const auto& row : rows.contactContinue) keys.insert("contact \"" + std::string(row.self) + "\"");
    return keys;
}

}  // namespace game

// A small, comparable summary of what the bot sees: used to tell progress (a state not
// seen before in this run) and to say in each step line what a task changed. Positions
// are left out on purpose: a pulse or a drifting cloud is not progress.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/scene_view.h"

namespace app::autoplay {

struct Snapshot {
    std::string scene;
    std::set<std::string> pulsing;
    std::set<std::string> buttons;
    std::set<std::string> triggers;
    size_t coverage = 0;
    size_t masksOn = 0;
    std::map<std::string, int> bars;  // percent
    std::map<std::string, int> prefs;
    bool levelUp = false;

    // One string that is equal exactly when the snapshots are.
    std::string key() const;
    // The lines that describe the state, for the last words of a failed run.
    std::vector<std::string> describe() const;
};

Snapshot snapshotOf(engine::World& world, const SceneView& view);

// What changed from `before` to `after`, e.g. "scene girlSelection; prefs girlSelected=0".
std::string changes(const Snapshot& before, const Snapshot& after);

}  // namespace app::autoplay

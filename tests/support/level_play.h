// Plays a level the way a child does: waits for the pulsing tool, presses it, drags it
// over the places the stage asks for and lets go. What counts as "asked for" is what a
// child sees: the coverage points that are armed (tagged "mask", active, their circle
// collider on), or the head the towel must rub. Header-only, for the game and scene
// tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/circle_trigger.h"
#include "game/motion/scale_helper2.h"
#include "support/shell_play.h"

namespace test {

// The tool whose pulse is on, or null.
inline engine::Node* pulsingTool(engine::World& w) {
    for (engine::Node* n : w.allNodes())
        if (auto* pulse = n->get<game::ScaleHelper2>(); pulse && pulse->enabled() && n->activeInTree()) return n;
    return nullptr;
}

// Armed coverage points, in hierarchy order.
inline std::vector<engine::Node*> armedPoints(engine::World& w) {
    std::vector<engine::Node*> out;
    for (engine::Node* n : w.allNodes()) {
        auto* trigger = n->get<engine::CircleTrigger>();
        if (n->tag() == "mask" && n->activeInTree() && trigger && trigger->enabled()) out.push_back(n);
    }
    return out;
}

// Runs frames until `done` holds or `seconds` of game time have passed; true when it held.
inline bool playUntil(Player& play, const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (done()) return true;
        play.frames();
    }
    return done();
}

// Presses at `from`, moves the finger through `path` (holding `framesEach` frames at
// each stop, enough for a physics step to see the tool there) and lets go at the end.
inline void dragThrough(Player& play, engine::Vec3 from, const std::vector<engine::Vec3>& path, int framesEach = 3,
                        bool letGo = true) {
    play.press(from);
    play.frames();
    engine::Vec3 last = from;
    for (engine::Vec3 at : path) {
        play.moveTo(at);
        play.frames(framesEach);
        last = at;
    }
    if (letGo) {
        play.release(last);
        play.frames();
    }
}

inline std::vector<engine::Vec3> positions(const std::vector<engine::Node*>& nodes) {
    std::vector<engine::Vec3> out;
    for (engine::Node* n : nodes) out.push_back(n->position());
    return out;
}

}  // namespace test

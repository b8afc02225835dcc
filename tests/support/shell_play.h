// Plays a World the way a child does: taps at world positions, holds and releases, the
// back key, and exact 1/60 s frames. Header-only, shared by the game and scene tests.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace test {

class Player {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Player(engine::World& world) : world_(world) {}

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world_.runFrame(kFrame);
    }
    void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }

    void press(engine::Vec3 at) { queue(engine::PointerPhase::Down, at); }
    void moveTo(engine::Vec3 at) { queue(engine::PointerPhase::Move, at); }
    void release(engine::Vec3 at) { queue(engine::PointerPhase::Up, at); }

    // Down in one frame, up in the next: a button clicks in the second frame.
    void tap(engine::Vec3 at) {
        press(at);
        frames();
        release(at);
        frames();
    }
    // Taps the object at `path` where it is on screen; fails the test when it is missing.
    void tap(const std::string& path) {
        engine::Node* n = world_.find(path);
        ASSERT_NE(n, nullptr) << "no object at " << path;
        tap(n->position());
    }
    void back() {
        world_.input().queueBackKey();
        frames();
    }

private:
    void queue(engine::PointerPhase phase, engine::Vec3 at) {
        world_.input().queuePointer(phase, world_.camera().worldToScreen(at));
    }
    engine::World& world_;
};

}  // namespace test

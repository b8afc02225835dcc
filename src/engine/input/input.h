// The primary pointer and the back key, as a frame sees them. The platform (window,
// browser, automation) queues events at any time; the World turns the queue into this
// frame's state at the start of the frame, so input always lands on a frame boundary.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

class Input {
public:
    // Platform side. Positions are screen pixels (origin top left).
    void queuePointer(PointerPhase phase, Vec2 screen) { queue_.push_back({phase, screen}); }
    void queueBackKey() { backQueued_ = true; }

    // World side: applies the queue (frame step 1).
    void beginFrame();

    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentUp() const { return wentUp_; }
    Vec2 pointerScreen() const { return screen_; }
    // Where the pointer went down (differs from pointerScreen when it moved in the same frame).
    Vec2 pressScreen() const { return pressScreen_; }
    bool backPressed() const { return back_; }

private:
    struct Event {
        PointerPhase phase;
        Vec2 screen;
    };
    std::vector<Event> queue_;
    bool backQueued_ = false;
    bool wentDown_ = false, held_ = false, wentUp_ = false, back_ = false;
    int fingers_ = 0;  // fingers down; only the first one points
    Vec2 screen_{};
    Vec2 pressScreen_{};
};

}  // namespace engine

#include "engine/input/input.h"

namespace engine {

void Input::beginFrame() {
    wentDown_ = wentUp_ = false;
    back_ = backQueued_;
    backQueued_ = false;
    // One finger at a time: a second finger down while one is held neither moves the
    // pointer nor presses; its moves are ignored while both are down, and the press
    // ends when the last of them lifts.
    for (const Event& e : queue_) {
        switch (e.phase) {
            case PointerPhase::Down:
                if (fingers_++ > 0) break;
                screen_ = pressScreen_ = e.screen;
                wentDown_ = held_ = true;
                break;
            case PointerPhase::Move:
                if (fingers_ <= 1) screen_ = e.screen;
                break;
            case PointerPhase::Up:
                if (fingers_ > 1) {
                    --fingers_;
                    break;
                }
                screen_ = e.screen;
                if (fingers_ == 1) wentUp_ = true;
                fingers_ = 0;
                held_ = false;
                break;
        }
    }
    queue_.clear();
}

}  // namespace engine

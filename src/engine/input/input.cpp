#include "engine/input/input.h"

namespace engine {

void Input::beginFrame() {
    wentDown_ = wentUp_ = false;
    back_ = backQueued_;
    backQueued_ = false;
    for (const Event& e : queue_) {
        screen_ = e.screen;
        if (e.phase == PointerPhase::Down && !held_) {
            wentDown_ = true;
            pressScreen_ = e.screen;
            held_ = true;
        } else if (e.phase == PointerPhase::Up && held_) {
            wentUp_ = true;
            held_ = false;
        }
    }
    queue_.clear();
}

}  // namespace engine

/*
 * Steps one press through Press, Hold and Done. frame() queues the finger down, then compares bars
 * and clocks at each call until lift() queues the finger up. It returns false only once Done has
 * been set by an earlier call.
 */
#include "app/autoplay/hold_task.h"

#include <cstdio>

namespace app::autoplay {

std::string HoldTask::describe() const {
    char held[32];
    std::snprintf(held, sizeof held, "%.1f", heldFor_);
    return "hold " + name_ + " for " + held + " s";
}

void HoldTask::lift(engine::World& world, const SceneView& view) {
    queuePointer(world, engine::PointerPhase::Up, at_);
    heldFor_ = view.time - pressedAt_;
    phase_ = Phase::Done;
}

bool HoldTask::frame(engine::World& world, const SceneView& view) {
    switch (phase_) {
        case Phase::Press:
            queuePointer(world, engine::PointerPhase::Down, at_);
            pressedAt_ = lastGain_ = view.time;
            bars_ = view.bars;
            phase_ = Phase::Hold;
            return true;

        case Phase::Hold: {
            // Whole maps are compared, so a bar that appears or vanishes restarts the patience
            // clock too.
            if (view.bars != bars_) {
                barsMoved_ = true;
                lastGain_ = view.time;
                bars_ = view.bars;
            }
            engine::Node* held = world.resolve(held_);
            engine::Vec2 centre;
            bool putAway = !held || !held->activeInTree() || !triggerCentre(*held, centre);
            // With bars that keep changing only kLongest or the object going away ends the hold.
            if (putAway || view.time - lastGain_ > kPatience || view.time - pressedAt_ > kLongest) lift(world, view);
            return true;
        }

        case Phase::Done: break;
    }
    return false;
}

}  // namespace app::autoplay

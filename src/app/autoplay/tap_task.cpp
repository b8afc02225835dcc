/*
 * Turns world points into screen events on the input queue, and spreads a tap over two frames.
 */
#include "app/autoplay/tap_task.h"

#include "engine/render/camera.h"

namespace app::autoplay {

void queuePointer(engine::World& world, engine::PointerPhase phase, engine::Vec2 p) {
    world.input().queuePointer(phase, world.camera().worldToScreen({p.x, p.y, 0}));
}

bool TapTask::frame(engine::World& world, const SceneView&) {
    // The count advances on each call, so the third queues nothing and ends the task.
    switch (frame_++) {
        case 0: queuePointer(world, engine::PointerPhase::Down, point_); return true;
        case 1: queuePointer(world, engine::PointerPhase::Up, point_); return true;
        default: return false;
    }
}

}  // namespace app::autoplay

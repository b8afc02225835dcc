#include "game/motion/rotate_helper.h"

#include "engine/core/world.h"
#include "engine/inspect/fields.h"

namespace game {

engine::TweenId RotateHelper::startTween() {
    // The target is a world rotation; the tween turns the local one, so take off what
    // the parents add.
    engine::Vec3 parentTurn = node().parent() ? node().parent()->rotation() : engine::Vec3{};
    engine::TweenOptions o = options();
    o.delay = delay;
    return world().tweens().rotateTo(node(), FinalScale - parentTurn, std::move(o));
}

void RotateHelper::fields(engine::FieldVisitor& v) {
    TweenHelper::fields(v);
    v("delay", delay);
}

}  // namespace game

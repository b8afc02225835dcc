#include "game/shell/eye_movement.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/inspect/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/pointer_router.h"

namespace game {

void EyeMovement::onCreate() { StartPos = node().localPosition(); }

void EyeMovement::onUpdate() {
    engine::Node& eye = node();
    engine::Input& input = world().input();
    if (input.pointerHeld()) {
        // The glide home would pull the eye back after this move: the finger wins.
        world().tweens().stop(glideBack_);
        clickPosition = world().pointer().worldPointer();
        clickPosition.z = 0;
        eye.setPosition(engine::moveTowards(eye.position(), clickPosition, world().deltaTime()));
    } else {
        // Asked every frame; the same request while the glide runs is ignored.
        glideBack_ = world().tweens().moveLocalTo(eye, StartPos,
                                                  {.duration = 0.5f, .ease = engine::Ease::Linear});
    }
    engine::Vec3 p = eye.localPosition();
    x = std::clamp(p.x, StartPos.x - kReach, StartPos.x + kReach);
    y = std::clamp(p.y, StartPos.y - kReach, StartPos.y + kReach);
    eye.setLocalPosition({x, y, 0});
}

void EyeMovement::fields(engine::FieldVisitor& v) {
    v("StartPos", StartPos);
    v("clickPosition", clickPosition);
    v("x", x);
    v("y", y);
}

}  // namespace game

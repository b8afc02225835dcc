#include "game/motion/tween_helper.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"

namespace game {

namespace {
const char* loopTypeName(engine::LoopMode mode) {
    switch (mode) {
        case engine::LoopMode::Loop: return "loop";
        case engine::LoopMode::PingPong: return "pingPong";
        case engine::LoopMode::None: break;
    }
    return "none";
}
}  // namespace

void TweenHelper::onEnable() {
    world().tweens().resume(node());
    own_ = startTween();
}

void TweenHelper::onDisable() {
    // A helper being removed ends its own tween for good and leaves the others running:
    // paused, they would wait for a resume that can no longer come.
    if (destroyPending()) {
        world().tweens().stop(own_);
        return;
    }
    world().tweens().pause(node());
}

engine::TweenOptions TweenHelper::options() const {
    return {.duration = time, .ease = easeType, .loop = loopType};
}

void TweenHelper::fields(engine::FieldVisitor& v) {
    v("FinalScale", FinalScale);
    v("easeType", engine::easeName(easeType));
    v("loopType", loopTypeName(loopType));
    v("time", time);
}


}  // namespace game

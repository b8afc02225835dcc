// The steamer: it comes down over the girl's head and steams while the player holds
// it. The bar grows by a fixed step per frame in the spa's frame step
// (SpaStages::partUpdate) while `isSteamerWorking` is set; letting go pauses the bar and the shake,
// and the first frame above the mark starts steamerDone, which sends the steamer up
// and opens the styling table. No voice.
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

namespace {
// The steamer's place over the head, in its holder; it waits and leaves 10 units above.
constexpr engine::Vec3 kOverHead{-5.86f, 1.97f, 0};
constexpr engine::Vec3 kAbove{-5.86f, 11.97f, 0};
}  // namespace

engine::Routine SpaStages::steamerIndi() {
    co_await engine::wait(1.0f);
    world().tweens().moveLocalTo(*steamer, kOverHead, {.duration = 0.4f, .ease = engine::Ease::InCubic});
    co_await engine::wait(0.8f);
    handIndi->setActive(true);
    handIndi->setRotation({0, 0, 0});
    handIndi->setPosition(steamer->position() + engine::Vec3{-0.5f, 0.5f, 0});
    require<engine::BoxTrigger>(*steamer).setEnabled(true);
    require<level3DragTool>(*steamer).isStop = false;
}

void SpaStages::steamerWorkingFun() {
    handIndi->setActive(false);
    isSteamerWorking = true;
    play(*this, steamerSound);
    play(*this, steamerParticle);
    world().tweens().shakePosition(*steamer, {0, 0.01f, 0}, {.duration = 0.3f, .loop = engine::LoopMode::Loop});
}

void SpaStages::steamerWorkingStopFun() {
    isSteamerWorking = false;
    stop(*this, steamerParticle);
    stop(*this, steamerSound);
    handIndi->setActive(true);
    world().tweens().stop(*steamer);
}

engine::Routine SpaStages::steamerDone() {
    // First, before anything can fault or wait: the frame step starts this only once.
    isSteamerWorking = false;
    engine::Tweens& tweens = world().tweens();
    using namespace stage;
    completeStage(*this, {.effects = {steamerParticle}, .sounds = {steamerSound}},
                  {[&] { tweens.stop(*steamer); }, kBar,
                   [&] {
                       require<engine::BoxTrigger>(*steamer).setEnabled(false);
                       require<level3DragTool>(*steamer).isStop = true;
                   },
                   kBurst, kChime, [&] { handIndi->setActive(false); }, kStopSounds, kStopEffects});
    tweens.moveLocalTo(*steamer, kAbove, {.duration = 0.4f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.5f);
    startStage("hairStyleWorkingCome");
}

}  // namespace game

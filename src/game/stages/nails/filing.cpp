// Nail filing: five times the filing markers show; a tapped marker zooms to its nail
// and arms the filer, which fades the rough cut edge as the bar fills, per contact
// step, whether it rubs or rests on the nail. The fifth filed nail ends the filing and
// opens the decoration board.
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

engine::Routine NailStages::circleAppear2() {
    co_await engine::wait(0.5f);
    overviewPose();
    co_await engine::wait(1.5f);
    filerCounter++;
    if (filerCounter <= 4) {
        circlesN->setActive(true);
        co_return;
    }
    skipBtn->setActive(false);
    rays->setLocalPosition({10, 0, 0});
    nailCounter = 0;
    filerCounter = 0;
    play(*this, completion);
    playBurst(*this);
    world().tweens().moveLocalTo(group2->child(1), {20, 0, 0}, {.duration = 0.8f, .ease = engine::Ease::InOutBounce});
    co_await engine::wait(0.1f);
    startStage("circleAppear3");
}

void NailStages::circleClickFiler(engine::Node& currentCircle) { pickNail(currentCircle, "filerBlink"); }

engine::Routine NailStages::filerBlink() {
    co_await engine::wait(0.5f);
    stage::armTool(*this, *nailFiler);
}

void NailStages::filerRub(engine::Node& currentNail) {
    engine::Node& filer = *nailFiler;
    engine::Node& edge = currentNail.child(1);
    playIfQuiet(*this, rubSound);
    playChildParticles(*this, filer, 1);
    stage::fillStep(*this);
    stage::alphaFollow(*this, edge, 1 - stage::barValue(*this));
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    engine::Ref<engine::Particles> dust(require<engine::Particles>(filer.child(1)));
    completeStage(*this,
                  {.tool = &filer, .disarm = Disarm::Rubbing, .collider = &currentNail, .keepScale = true,
                   .effects = {dust}, .sounds = {rubSound}, .next = "circleAppear2"},
                  {kDisarm,
                   [&] {
                       alphaFollow(*this, edge, 1 - barValue(*this));
                       filer.setLocalScale({0.3f, 0.3f, 0.3f});
                       filer.setLocalRotation({0, 0, 0});
                   },
                   kHome, kBar, kBurst, kVoice, kChime, kStopSounds, kStopEffects});
}

}  // namespace game

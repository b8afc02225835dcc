// The rinse: the shower washes the current foam layer away point by point while water
// drops appear. It runs twice in every chain; the second time (after the foam brush)
// it first brings the tray back. It completes one point early and then hides them all.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::showerBlink2() {
    if (isMaskTurn) {
        world().tweens().moveLocalTo(*group1, {0, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
        co_await engine::wait(0.8f);
    }
    co_await engine::wait(1.0f);
    stage::enableTool(*shower2);
    stage::armCoverageLayer(foam->child(1), true);
    stage::placeRays(*this, stage::parentOf(*shower2));
    MaskCounter = 0;
}

void SpaStages::showerApply2(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    playIfQuiet(*this, showerSound);
    playChildParticles(*this, *shower2, 1);
    bool done = stage::touchPoint(*this, collision, layer, false, 1);
    stage::alphaFollow(*this, *waterDrops, stage::barValue(*this));
    if (!done) return;

    using namespace stage;
    engine::Node& shower = *shower2;
    const SpaPlan& p = spaPlan;
    completeStage(*this, {.tool = &shower, .collider = &shower.child(0), .effects = {bubbles}, .sounds = {showerSound},
                          .next = isMaskTurn ? p.afterSecondRinse : p.afterFirstRinse},
                  {kDisarm,
                   [&] {
                       settleLayer(layer, false, false, false);
                       alphaFollow(*this, *waterDrops, 1);
                   },
                   kHome,
                   [&] {
                       foam->child(0).setActive(false);
                       stopChildParticles(*this, shower, 1);
                   },
                   kBar, kBurst, kVoice, kStopEffects, kChime, kStopSounds, [&] { eyeBlink2->setActive(false); },
                   kRays});
}

}  // namespace game

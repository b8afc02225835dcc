// The foam-brush stage: the tray slides on to the brush, which lays a second foam over
// the hair (or hands) point by point. Its completion hands the new layer to the rinse
// and marks the second half of the chain (`isMaskTurn`).
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::brushMBlink() {
    co_await engine::wait(1.0f);
    world().tweens().moveLocalTo(*group1, {-6.55f, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.8f);
    foam2->child(0).setActive(true);
    maskFoam = foam2->child(1);
    stage::armCoverageLayer(*maskFoam, false);
    // The brush sits one holder deeper in the hair spa's tray than in the hand spa's.
    stage::enableTool(*brushM);
    engine::Node& slot = stage::parentOf(*brushM);
    stage::placeRays(*this, spaPlan.brushInHolder ? stage::parentOf(slot) : slot);
    MaskCounter = 0;
}

void SpaStages::foamApply(engine::Node& collision) {
    engine::Node& layer = *maskFoam;
    eyeBlink2->setActive(true);
    playIfQuiet(*this, rubSound);
    playChildParticles(*this, *brushM, 1);
    if (!stage::touchPoint(*this, collision, layer, true)) return;

    using namespace stage;
    engine::Node& brush = *brushM;
    completeStage(*this, {.tool = &brush, .collider = &brush.child(0), .effects = {bubbles}, .sounds = {rubSound},
                          .next = "showerBlink2"},
                  {kDisarm,
                   [&] {
                       // Left foamed and touchable: the rinse that follows washes this layer.
                       settleLayer(layer, true, true, true);
                       brush.setLocalRotation({0, 0, 114});
                   },
                   kHome, [&] { stopChildParticles(*this, brush, 1); }, kBar, kBurst, kVoice,
                   [&] { eyeBlink2->setActive(true); }, kStopEffects, kChime, kStopSounds,
                   [&] {
                       foam = foam2;
                       MaskCounter = 0;
                       isMaskTurn = true;
                   },
                   kRays});
}

}  // namespace game

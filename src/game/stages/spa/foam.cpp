// The foam-brush stage: the tray slides on to the brush, which lays a second foam over
// the hair (or hands) point by point. Its completion hands the new layer to the rinse
// and marks the second half of the chain (`isMaskTurn`).
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::brushMBlink() {
    co_await engine::wait(1.0f);
    world().tweens().moveLocalTo(*group1, {-6.55f, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.8f);
    foam2->child(0).setActive(true);
    maskFoam = foam2->child(1);
    spa::armCoverageLayer(*maskFoam, false);
    // The brush sits one holder deeper in the hair spa's tray than in the hand spa's.
    spa::enableTool(*brushM);
    engine::Node& slot = spa::parentOf(*brushM);
    spa::placeRays(*this, world().activeScene() == "level5" ? slot : spa::parentOf(slot));
    MaskCounter = 0;
}

void SpaStages::foamApply(engine::Node& collision) {
    engine::Node& layer = *maskFoam;
    MaskCounter++;
    eyeBlink2->setActive(true);
    playIfQuiet(*this, rubSound);
    playChildParticles(*this, *brushM, 1);
    play(*this, bubbles);
    bubbles->node().setPosition(collision.position());
    spa::markPoint(collision, true);
    spa::growBar(*this, layer);
    if (MaskCounter < int(layer.childCount())) return;

    spa::disarmTool(*brushM, brushM->child(0));
    // Left foamed and touchable: the rinse that follows washes this layer.
    spa::settleLayer(layer, true, true, true);
    brushM->setLocalRotation({0, 0, 114});
    spa::sendHome(*this, *brushM, true);
    stopChildParticles(*this, *brushM, 1);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    eyeBlink2->setActive(true);
    stop(*this, bubbles);
    play(*this, completion);
    stop(*this, rubSound);
    foam = foam2;
    MaskCounter = 0;
    isMaskTurn = true;
    spa::parkRays(*this);
    startStage("showerBlink2");
}

}  // namespace game

// The shampoo stage of "level1" and "level2": the bottle drips shampoo over the hair,
// which foams point by point; the last point leads to the rinse.
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::shampooBlink() {
    co_await engine::wait(0.1f);
    foam->child(0).setActive(true);
    spa::armCoverageLayer(foam->child(1), false);
    spa::armTool(*this, *shampoo);
    MaskCounter = 0;
}

void SpaStages::shampooApply(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    MaskCounter++;
    if (playIfQuiet(*this, dropSound)) eyeBlink2->setActive(true);
    playChildParticles(*this, *shampoo, 0);
    playChildAnimation(*this, *shampoo, 2);
    play(*this, bubbles);
    bubbles->node().setPosition(collision.position());
    spa::markPoint(collision, true);
    spa::growBar(*this, layer);
    if (MaskCounter < int(layer.childCount())) return;

    spa::disarmTool(*shampoo, shampoo->child(1));
    spa::settleLayer(layer, true, true, false);
    spa::sendHome(*this, *shampoo, true);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    stop(*this, bubbles);
    play(*this, completion);
    stop(*this, dropSound);
    stopChildParticles(*this, *shampoo, 0);
    spa::parkRays(*this);
    stopChildAnimation(*this, *shampoo, 2);
    startStage("showerBlink2");
}

}  // namespace game

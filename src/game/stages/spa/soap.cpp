// The soap stage of "level5": rubbing the soap over the girl's hands foams them point
// by point; the last point leads to the rinse.
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::soapBlink() {
    co_await engine::wait(0.1f);
    foam->child(0).setActive(true);
    spa::armCoverageLayer(foam->child(1), false);
    spa::armTool(*this, *soap);
    MaskCounter = 0;
}

void SpaStages::soapRub(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    MaskCounter++;
    if (playIfQuiet(*this, rubSound)) eyeBlink2->setActive(true);
    play(*this, bubbles);
    bubbles->node().setPosition(collision.position());
    spa::markPoint(collision, true);
    spa::growBar(*this, layer);
    if (MaskCounter < int(layer.childCount())) return;

    spa::disarmTool(*soap, soap->child(0));
    spa::settleLayer(layer, true, true, false);
    spa::sendHome(*this, *soap, true);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    stop(*this, bubbles);
    play(*this, completion);
    stop(*this, rubSound);
    spa::parkRays(*this);
    startStage("showerBlink2");
}

}  // namespace game

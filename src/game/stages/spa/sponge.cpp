// The sponge stage: foams like the soap and wipes the shampoo drops and the dirt away
// as the bar fills. No chain prompts it; it is started by its name (see spa_stages.h).
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::spongeBlink() {
    co_await engine::wait(0.1f);
    foam->child(0).setActive(true);
    spa::armCoverageLayer(foam->child(1), false);
    spa::enableTool(*sponge);
    spa::placeRays(*this, spa::parentOf(*shampoo));
    MaskCounter = 0;
}

void SpaStages::spongeRub(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    MaskCounter++;
    playIfQuiet(*this, rubSound);
    play(*this, bubbles);
    bubbles->node().setPosition(collision.position());
    spa::markPoint(collision, true);
    spa::growBar(*this, layer);
    spa::alphaFollowChildren(*this, *shampooDrops, 1 - spa::barValue(*this));
    if (MaskCounter < int(layer.childCount())) return;

    spa::disarmTool(*sponge, sponge->child(0));
    spa::settleLayer(layer, true, true, false);
    spa::alphaFollowChildren(*this, *dust, 0);
    spa::alphaFollowChildren(*this, *shampooDrops, 0);
    spa::sendHome(*this, *sponge, false);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    stop(*this, bubbles);
    play(*this, completion);
    stop(*this, rubSound);
    startStage("showerBlink2");
}

}  // namespace game

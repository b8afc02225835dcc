// The comb smooths the tangles in "level2": a rubbing stage on the head collider that
// fades the tangled strands out. Its highlight is left below the tray rather than
// beside it, and the oil comes next.
#include "engine/core/world.h"
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::combBlink() {
    co_await engine::wait(1.0f);
    spa::armTool(*this, *comb);
}

void SpaStages::combRubbing() {
    playIfQuiet(*this, combSound);
    play(*this, hairParticle);
    spa::fillStep(*this);
    float left = 1 - spa::barValue(*this);
    for (const engine::NodeRef& tangle : hairComb) spa::alphaFollow(*this, *tangle, left);
    if (fillValue < spa::kFillDone) return;

    spa::disarmRubbingTool(*comb, *headCollider);
    spa::sendHome(*this, *comb, true);
    for (const engine::NodeRef& tangle : hairComb) spa::alphaFollow(*this, *tangle, 0);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    play(*this, completion);
    stop(*this, combSound);
    stop(*this, hairParticle);
    rays->setParent(&spa::parentOf(*comb));
    rays->setLocalPosition({0, -100, 0});
    startStage("oilBlink");
}

}  // namespace game

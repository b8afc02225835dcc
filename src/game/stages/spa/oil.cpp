// The oil bottle pours oil onto the oil layer on the hair: a rubbing stage in which the
// oil drops appear as the bar fills. It plays no voice; the massage comes next, with
// the layer itself as the thing to press.
#include "engine/core/world.h"
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::oilBlink() {
    co_await engine::wait(1.0f);
    spa::armTool(*this, *oil);
    MaskCounter = 0;
}

void SpaStages::oilRub() {
    if (playIfQuiet(*this, dropSound)) playChildAnimation(*this, *oil, 1);
    playChildParticles(*this, *oil, 0);
    spa::fillStep(*this);
    spa::alphaFollowChildren(*this, *oilDrops, spa::barValue(*this));
    if (fillValue < spa::kFillDone) return;

    spa::disarmRubbingTool(*oil, *headCollider);
    spa::sendHome(*this, *oil, true);
    spa::resetProgressBar(*this);
    spa::alphaFollowChildren(*this, *oilDrops, 1);
    stopChildParticles(*this, *oil, 0);
    stopChildAnimation(*this, *oil, 1);
    playBurst(*this);
    play(*this, completion);
    stop(*this, rubSound);
    spa::parkRays(*this);
    startStage("handIndiOil");
}

}  // namespace game

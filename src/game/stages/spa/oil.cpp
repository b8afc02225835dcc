// The oil bottle pours oil onto the oil layer on the hair: a rubbing stage in which the
// oil drops appear as the bar fills. It plays no voice; the massage comes next, with
// the layer itself as the thing to press.
#include "engine/core/world.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::oilBlink() {
    co_await engine::wait(1.0f);
    stage::armTool(*this, *oil);
    MaskCounter = 0;
}

void SpaStages::oilRub() {
    if (playIfQuiet(*this, dropSound)) playChildAnimation(*this, *oil, 1);
    playChildParticles(*this, *oil, 0);
    stage::fillStep(*this);
    stage::alphaFollowChildren(*this, *oilDrops, stage::barValue(*this));
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    engine::Node& bottle = *oil;
    completeStage(*this, {.tool = &bottle, .disarm = Disarm::Rubbing, .collider = headCollider.get(),
                          .sounds = {rubSound}, .next = "handIndiOil"},
                  {kDisarm, kHome, kBar,
                   [&] {
                       alphaFollowChildren(*this, *oilDrops, 1);
                       stopChildParticles(*this, bottle, 0);
                       stopChildAnimation(*this, bottle, 1);
                   },
                   kBurst, kChime, kStopSounds, kRays});
}

}  // namespace game

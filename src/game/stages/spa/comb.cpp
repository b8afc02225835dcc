// The comb smooths the tangles after the haircut: a rubbing stage on the head collider
// that fades the tangled strands out. Its highlight is left below the tray rather than
// beside it, and the oil comes next.
#include "engine/core/world.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::combBlink() {
    co_await engine::wait(1.0f);
    stage::armTool(*this, *comb);
}

void SpaStages::combRubbing() {
    playIfQuiet(*this, combSound);
    play(*this, hairParticle);
    stage::fillStep(*this);
    float left = 1 - stage::barValue(*this);
    for (const engine::NodeRef& tangle : hairComb) stage::alphaFollow(*this, *tangle, left);
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    completeStage(*this, {.tool = comb.get(), .disarm = Disarm::Rubbing, .collider = headCollider.get(),
                          .effects = {hairParticle}, .sounds = {combSound}, .next = "oilBlink"},
                  {kDisarm, kHome,
                   [&] {
                       for (const engine::NodeRef& tangle : hairComb) alphaFollow(*this, *tangle, 0);
                   },
                   kBar, kBurst, kVoice, kChime, kStopSounds, kStopEffects,
                   [&] {
                       rays->setParent(&parentOf(*comb));
                       rays->setLocalPosition({0, -100, 0});
                   }});
}

}  // namespace game

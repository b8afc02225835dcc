// The soap stage of the hand spa: rubbing the soap over the girl's hands foams them
// point by point; the last point leads to the rinse.
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::soapBlink() {
    co_await engine::wait(0.1f);
    foam->child(0).setActive(true);
    stage::armCoverageLayer(foam->child(1), false);
    stage::armTool(*this, *soap);
    MaskCounter = 0;
}

void SpaStages::soapRub(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    if (playIfQuiet(*this, rubSound)) eyeBlink2->setActive(true);
    if (!stage::touchPoint(*this, collision, layer, true)) return;

    using namespace stage;
    completeStage(*this, {.tool = soap.get(), .collider = &soap->child(0), .effects = {bubbles}, .sounds = {rubSound},
                          .next = "showerBlink2"},
                  {kDisarm, [&] { settleLayer(layer, true, true, false); }, kHome, kBar, kBurst, kVoice,
                   kStopEffects, kChime, kStopSounds, kRays});
}

}  // namespace game

// The shampoo stage of the hair spa: the bottle drips shampoo over the hair, which
// foams point by point; the last point leads to the rinse.
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/level/tool_rows.h"
#include "game/stages/spa/hair_care_reactions.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::shampooBlink() {
    co_await engine::wait(0.1f);
    foam->child(0).setActive(true);
    stage::armCoverageLayer(foam->child(1), false);
    stage::armTool(*this, *shampoo);
    MaskCounter = 0;
}

void SpaStages::shampooApply(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    if (playIfQuiet(*this, dropSound)) eyeBlink2->setActive(true);
    playChildParticles(*this, *shampoo, 0);
    playChildAnimation(*this, *shampoo, 2);
    if (!stage::touchPoint(*this, collision, layer, true)) return;

    using namespace stage;
    engine::Node& bottle = *shampoo;
    // It rests in the tray at its release size, and goes home at that size.
    completeStage(*this, {.tool = &bottle, .collider = &bottle.child(1), .keepScale = true, .effects = {bubbles},
                          .sounds = {dropSound}, .next = "showerBlink2"},
                  {kDisarm,
                   [&] {
                       settleLayer(layer, true, true, false);
                       bottle.setLocalScale(uniform(spa::kShampooInTray));
                   },
                   kHome, kBar, kBurst, kVoice, kStopEffects, kChime,
                   kStopSounds, [&] { stopChildParticles(*this, bottle, 0); }, kRays,
                   [&] { stopChildAnimation(*this, bottle, 2); }});
}

}  // namespace game

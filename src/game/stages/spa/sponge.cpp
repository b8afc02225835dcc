// The sponge stage: foams like the soap and wipes the shampoo drops and the dirt away
// as the bar fills. No chain prompts it; it is started by its name (see spa_stages.h).
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::spongeBlink() {
    co_await engine::wait(0.1f);
    foam->child(0).setActive(true);
    stage::armCoverageLayer(foam->child(1), false);
    stage::enableTool(*sponge);
    stage::placeRays(*this, stage::parentOf(*shampoo));
    MaskCounter = 0;
}

void SpaStages::spongeRub(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    playIfQuiet(*this, rubSound);
    bool done = stage::touchPoint(*this, collision, layer, true);
    stage::alphaFollowChildren(*this, *shampooDrops, 1 - stage::barValue(*this));
    if (!done) return;

    using namespace stage;
    // It rests in the tray at its own size, and leaves the highlight where it is.
    completeStage(*this, {.tool = sponge.get(), .collider = &sponge->child(0), .keepScale = true, .effects = {bubbles},
                          .sounds = {rubSound}, .next = "showerBlink2"},
                  {kDisarm,
                   [&] {
                       settleLayer(layer, true, true, false);
                       alphaFollowChildren(*this, *dust, 0);
                       alphaFollowChildren(*this, *shampooDrops, 0);
                   },
                   kHome, kBar, kBurst, kVoice, kStopEffects, kChime, kStopSounds});
}

}  // namespace game

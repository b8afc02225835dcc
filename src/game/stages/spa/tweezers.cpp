// The tweezers stage of face care: touching the stray eyebrow hairs with the tweezers
// plucks them point by point; the last point tidies the brows and brings the strip.
// No level starts it: a scene that plays face care starts `twizzerBlink` by name.
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::twizzerBlink() {
    co_await engine::wait(1.0f);
    maskTwizzer->setActive(true);
    stage::armCoverageLayer(*maskTwizzer, false);
    stage::armTool(*this, *twizzer);
    MaskCounter = 0;
}

void SpaStages::twizzerApply(engine::Node& collision) {
    engine::Node& layer = *maskTwizzer;
    MaskCounter++;  // plucking makes no rubbing sound
    playChildParticles(*this, *twizzer, 1);
    stage::markPoint(collision, true);
    stage::growBar(*this, layer);
    if (MaskCounter < int(layer.childCount())) return;

    using namespace stage;
    engine::Node& tool = *twizzer;
    completeStage(*this, {.tool = &tool, .collider = &tool.child(0), .keepScale = true, .sounds = {rubSound},
                          .next = "stripBlink"},
                  {kDisarm, [&] { settleLayer(layer, true, true, false); },
                   [&] {
                       for (size_t i = 0; i < eyeBrowT->childCount(); ++i) eyeBrowT->child(i).setActive(false);
                       tool.setLocalScale({0.4f, 0.4f, 0.4f});
                   },
                   kHome, [&] { stopChildParticles(*this, tool, 1); }, kBar, kBurst, kVoice, kRays, kChime,
                   kStopSounds});
}

}  // namespace game

// The towel dries the water drops by rubbing: it fills the bar by contact steps on the
// head collider. It runs once in the hair spa and twice in the hand spa, the second
// time leading on to the nails.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::towelBlink() {
    co_await engine::wait(1.0f);
    stage::armTool(*this, *towel);
}

void SpaStages::towelRub() {
    MaskCounter++;
    playIfQuiet(*this, rubSound);
    stage::fillStep(*this);
    stage::alphaFollow(*this, *waterDrops, 1 - stage::barValue(*this));
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    engine::Node& t = *towel;
    const SpaPlan& p = spaPlan;
    completeStage(*this, {.tool = &t, .disarm = Disarm::Rubbing, .collider = headCollider.get(), .sounds = {rubSound},
                          .next = isMaskTurn ? p.afterSecondTowel : p.afterFirstTowel},
                  {kDisarm,
                   [&] {
                       alphaFollow(*this, *waterDrops, 0);
                       require<engine::Sprite>(t).setEnabled(true);
                       require<engine::Sprite>(t.child(0)).setEnabled(false);
                   },
                   kHome, kBar, kBurst, kVoice, kChime, kStopSounds, [&] { eyeBlink2->setActive(false); }, kRays});
}

}  // namespace game

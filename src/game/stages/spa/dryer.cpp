// The dryer dries the hair after the second rinse of the hair spa: a rubbing stage on
// the head collider that fades the water drops out while the air effects spin. Then
// one hair spa goes on to the oil, the other to the scissors.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/hair_care_reactions.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::dryerBlink() {
    co_await engine::wait(1.0f);
    world().tweens().moveLocalTo(*group1, {-6.55f, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.8f);
    stage::armTool(*this, *dryer);
}

void SpaStages::dryerRub() {
    const SpaPlan& p = spaPlan;
    playIfQuiet(*this, dryerSound);
    // Every call, so a release that hid them does not leave the air still.
    if (p.hairSpa) spa::setHairDryer(*this, hairDryer, true, true);
    stage::fillStep(*this);
    playChildParticles(*this, *dryer, 0);
    stage::alphaFollow(*this, *waterDrops, 1 - stage::barValue(*this));
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    completeStage(*this, {.tool = dryer.get(), .disarm = Disarm::Rubbing, .collider = headCollider.get(),
                          .sounds = {dryerSound}, .next = p.afterDryer},
                  {kDisarm, kHome, kBar, [&] { alphaFollow(*this, *waterDrops, 0); }, kBurst, kVoice, kChime,
                   kStopSounds,
                   [&] {
                       // One hair spa puts the air away; the other leaves it in view, still.
                       if (p.hairSpa) spa::setHairDryer(*this, hairDryer, p.dryerAirStays, false);
                       stopChildParticles(*this, *dryer, 0);
                   },
                   kRays, [&] { eyeBlink2->setActive(false); }});
}

}  // namespace game

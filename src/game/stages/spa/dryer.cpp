// The dryer dries the hair after the second rinse of the hair spa: a rubbing stage on
// the head collider that fades the water drops out while the air effects spin. Then
// "level1" goes on to the oil, "level2" to the scissors.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/hair_care_reactions.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::dryerBlink() {
    co_await engine::wait(1.0f);
    world().tweens().moveLocalTo(*group1, {-6.55f, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.8f);
    spa::armTool(*this, *dryer);
}

void SpaStages::dryerRub() {
    playIfQuiet(*this, dryerSound);
    // Every call, so a release that hid them does not leave the air still.
    if (spa::inHairSpa(*this)) spa::setHairDryer(*this, hairDryer, true, true);
    spa::fillStep(*this);
    playChildParticles(*this, *dryer, 0);
    spa::alphaFollow(*this, *waterDrops, 1 - spa::barValue(*this));
    if (fillValue < spa::kFillDone) return;

    const std::string& scene = world().activeScene();
    spa::disarmRubbingTool(*dryer, *headCollider);
    spa::sendHome(*this, *dryer, true);
    spa::resetProgressBar(*this);
    spa::alphaFollow(*this, *waterDrops, 0);
    playBurst(*this);
    speak(*this);
    play(*this, completion);
    stop(*this, dryerSound);
    // "level1" puts the air away; "level2" leaves it in view, still.
    if (scene == "level1") spa::setHairDryer(*this, hairDryer, false, false);
    else if (scene == "level2") spa::setHairDryer(*this, hairDryer, true, false);
    stopChildParticles(*this, *dryer, 0);
    spa::parkRays(*this);
    eyeBlink2->setActive(false);
    if (scene == "level1") startStage("oilBlink");
    else if (scene == "level2") startStage("scissorBlink");
}

}  // namespace game

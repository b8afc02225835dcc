// The scissors trim the hair ends in "level2": a rubbing stage on "hairCut" whose
// pictures fade as the bar fills. The blade snips while its sound plays and rests open
// when the stage is done; the comb comes next.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/hair_care_reactions.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::scissorBlink() {
    world().tweens().moveLocalTo(*group1, {-12.45f, 0, 0}, {.duration = 1.1f, .ease = engine::Ease::InCubic});
    // Armed while the tray still moves for its last tenth of a second.
    co_await engine::wait(1.0f);
    spa::armTool(*this, *scissor);
}

void SpaStages::scissorRub() {
    MaskCounter++;
    if (playIfQuiet(*this, scissorSound)) {
        spa::snipBlade(*this, *scissor);
        playChildParticles(*this, *scissor, 0);
        eyeBlink2->setActive(true);
    }
    spa::fillStep(*this);
    float left = 1 - spa::barValue(*this);
    spa::alphaFollow(*this, *hairCut, left);
    spa::alphaFollowChildren(*this, *hairCut, left);
    if (fillValue < spa::kFillDone) return;

    spa::disarmRubbingTool(*scissor, *hairCut);
    spa::alphaFollow(*this, *hairCut, 0);
    spa::alphaFollowChildren(*this, *hairCut, 0);
    spa::sendHome(*this, *scissor, true);
    spa::resetProgressBar(*this);
    spa::restBlade(*this, *scissor);
    stopChildParticles(*this, *scissor, 0);
    playBurst(*this);
    speak(*this);
    play(*this, completion);
    stop(*this, scissorSound);
    eyeBlink2->setActive(false);
    spa::parkRays(*this);
    startStage("combBlink");
}

}  // namespace game

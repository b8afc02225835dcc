// The scissors trim the hair ends: a rubbing stage on "hairCut" whose pictures fade as
// the bar fills. The blade snips while its sound plays and rests open when the stage
// is done; the comb comes next.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/hair_care_reactions.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::scissorBlink() {
    world().tweens().moveLocalTo(*group1, {-12.45f, 0, 0}, {.duration = 1.1f, .ease = engine::Ease::InCubic});
    // Armed while the tray still moves for its last tenth of a second.
    co_await engine::wait(1.0f);
    stage::armTool(*this, *scissor);
}

void SpaStages::scissorRub() {
    MaskCounter++;
    if (playIfQuiet(*this, scissorSound)) {
        spa::snipBlade(*this, *scissor);
        playChildParticles(*this, *scissor, 0);
        eyeBlink2->setActive(true);
    }
    stage::fillStep(*this);
    float left = 1 - stage::barValue(*this);
    stage::alphaFollow(*this, *hairCut, left);
    stage::alphaFollowChildren(*this, *hairCut, left);
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    engine::Node& tool = *scissor;
    completeStage(*this, {.tool = &tool, .disarm = Disarm::Rubbing, .collider = hairCut.get(), .sounds = {scissorSound},
                          .next = "combBlink"},
                  {kDisarm,
                   [&] {
                       alphaFollow(*this, *hairCut, 0);
                       alphaFollowChildren(*this, *hairCut, 0);
                   },
                   kHome, kBar,
                   [&] {
                       spa::restBlade(*this, tool);
                       stopChildParticles(*this, tool, 0);
                   },
                   kBurst, kVoice, kChime, kStopSounds, [&] { eyeBlink2->setActive(false); }, kRays});
}

}  // namespace game

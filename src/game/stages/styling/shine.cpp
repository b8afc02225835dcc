// The shine pair: rubbing the shiner over the hair fills in the gloss, rubbing the
// remover takes it off again; each goes on from the gloss the last one left. Each completes like a rubbing stage and hands the turn to
// the other, which becomes pressable (without a pulse: the child picks it herself).
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"

namespace game {

namespace {

// Their homes, local to their page; they are built there.
constexpr engine::Vec3 kShinerHome{1.89f, 0.48f, 0};
constexpr engine::Vec3 kRemoverHome{-1.74f, 0.48f, 0};

}  // namespace

void StylingStages::shinerRub() {
    stageStep("shinerRub");
    shineRub(*shiner, *removerH, true, kShinerHome);
}

void StylingStages::removerHRub() {
    stageStep("removerHRub");
    shineRub(*removerH, *shiner, false, kRemoverHome);
}

void StylingStages::shineRub(engine::Node& tool, engine::Node& other, bool glossing, engine::Vec3 home) {
    playIfQuiet(*this, sparaySound);
    playChildParticles(*this, tool, 0);
    // The shine's progress is the gloss itself, so it goes on from what this pair left,
    // whatever the comb, spray or curlers did with the shared fill meanwhile.
    float gloss = require<engine::Sprite>(*shine).colour.a;
    fillValue = glossing ? gloss : 1 - gloss;
    stage::fillStep(*this, stage::kFastFill);
    stage::alphaFollow(*this, *shine, glossing ? fillValue : 1 - fillValue);
    if (fillValue < stage::kFillDone) return;

    stage::completeStage(
        *this, {.tool = &tool, .disarm = stage::Disarm::Rubbing, .collider = &*shine, .sounds = {sparaySound}},
        {stage::kDisarm,
         [&] { world().tweens().moveLocalTo(tool, home, {.duration = 0.5f, .ease = engine::Ease::Linear}); },
         stage::kBar,
         [&] { stage::alphaFollow(*this, *shine, glossing ? 1.0f : 0.0f); },
         stage::kBurst, stage::kChime, stage::kStopSounds,
         [&] {
             stopChildParticles(*this, tool, 0);
             require<engine::BoxTrigger>(other).setEnabled(true);
             require<level3DragTool>(other).isStop = false;
         }});
}

}  // namespace game

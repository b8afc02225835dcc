// A colour button of the grid that came with the combed style arms the spray; spraying
// the points reveals the coloured hair where the style put it, and curls made later
// keep that colour. The grid stays in view, so the next colour can be tried at once.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/styling/styling_stages.h"
#include "game/stages/styling/styling_steps.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// The spray's place in view, local to its holder; it leaves for styling::kSprayAway and
// parks where the comb does.
constexpr engine::Vec3 kSprayIn{-7.71f, 2.65f, 0};

}  // namespace

void StylingStages::HairColorSelect() {
    stageStep("HairColorSelect");
    engine::Node& sel = selectedButton(world());
    int colour = buttonNumber(sel);
    std::string picture = require<engine::Image>(sel.child(0)).picture;

    dec1->setActive(false);
    play(*this, clickSound);
    current = colour;
    sprayColour = colour;
    styling::ringOn(*this, sel);
    styling::burstOn(*this, sel);
    styling::chooseAmong(sel, styling::kChosenItem);
    styling::armHair(*this);
    styling::startApplication(*this);
    require<engine::Sprite>(*upperStyle).picture = picture;

    brush1->setLocalPosition(styling::kParked);
    world().tweens().moveLocalTo(*brush2, kSprayIn, {.duration = 0.5f, .ease = engine::Ease::InCubic});
    styling::setBrush(*brush2, true);
    styling::quietCurlers(*this);
}

void StylingStages::brushRubbing2(engine::Node& collision) {
    stageStep("brushRubbing2");
    bool done = styling::touchHair(*this, collision);
    playIfQuiet(*this, spraySound);
    playChildParticles(*this, *brush2, 1);
    if (!done) return;

    engine::Node& spray = *brush2;
    stage::completeStage(
        *this, {.tool = &spray, .collider = &spray.child(0), .sounds = {spraySound}},
        {stage::kDisarm,
         [&] {
             styling::putAway(*this, spray, styling::kSprayAway, false);
             hairColour = sprayColour;
             stopChildParticles(*this, spray, 1);
         },
         stage::kBar, stage::kBurst, stage::kChime, stage::kStopSounds,
         [&] { startRoutine(enableCurlers(), "enableCurlers"); }});
}

}  // namespace game

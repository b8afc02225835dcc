// A curler press starts curling: the curled hair of that curler (its child 1, named by
// its number) is applied over the points, in the colour her hair has now: the curl of
// that colour number among child 1's children, else child 1's own (her own colour).
// While one application runs, another curler only joins it. Every curler can be picked
// up again a second after each completion, page turn or ornament.
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"
#include "game/stages/styling/styling_steps.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// The scale a curl gives the applied hair where the plan says curls shrink it; nothing
// sets it back.
constexpr float kCurledScale = 0.78f;

}  // namespace

void StylingStages::curlerTouch(engine::Node& curentCurler) {
    stageStep("curlerTouch");
    dec1->setActive(false);
    if (!isCurlerWorking) {
        engine::Node& curl = curentCurler.child(1);
        int k = buttonNumber(curl);
        engine::Vec3 at = engine::at(hairCurlPos, k, "level3.hairCurlPos");
        engine::at(curlerToolPos, k, "level3.curlerToolPos");  // where it goes home when done
        engine::Node* dyed = hairColour != 0 ? curl.findChild(std::to_string(hairColour)) : nullptr;
        isCurlerWorking = true;
        require<engine::Sprite>(*upperStyle).picture = require<engine::Sprite>(dyed ? *dyed : curl).picture;
        upperStyle->setLocalPosition(at);
        if (stylingPlan.curlsShrinkHair) upperStyle->setLocalScale({kCurledScale, kCurledScale, kCurledScale});
        styling::armHair(*this);
        styling::startApplication(*this);
        styling::sparkle(*this, curentCurler, stage::parentOf(curentCurler));
    }
    styling::sendGridsAway(*this, true);
}

void StylingStages::curlerRubbing(engine::Node& curentCurler, engine::Node& collision) {
    bool done = styling::touchHair(*this, collision);
    playIfQuiet(*this, curlerSound);
    stage::alphaFollow(*this, *lowerStyle, 1 - fillValue - 0.00001f);
    if (!done) return;

    engine::Node& c = curentCurler;
    engine::Vec3 home = engine::at(curlerToolPos, buttonNumber(c.child(1)), "level3.curlerToolPos");
    stage::completeStage(
        *this, {.tool = &c, .collider = &c.child(0), .sounds = {curlerSound}},
        {stage::kDisarm, [&] { styling::putAway(*this, c, home, true); },
         stage::kBar, stage::kBurst, stage::kChime, stage::kStopSounds,
         [&] { startRoutine(enableCurlers(), "enableCurlers"); }});
}

engine::Routine StylingStages::enableCurlers() {
    co_await engine::wait(1.0f);
    isCurlerWorking = false;
    for (const engine::NodeRef& ref : curlers) {
        engine::Node& curler = *ref;
        stopChildParticles(*this, curler, 2);
        require<engine::BoxTrigger>(curler).setEnabled(true);
        require<level3DragTool>(curler).isStop = false;
    }
}

}  // namespace game

// Nail cutting: the spa tray leaves, the cutter tray comes in, and five times a set of
// markers shows on the hand; a tapped marker zooms to its nail and arms the cutter,
// whose touch snips the long tip off. A cut plays no bar, burst or voice; the sixth
// prompt, after the fifth cut, brings the filer instead.
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/physics/box_trigger.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

// Clears the spa tray away and brings in the cutter tray. The second wait equals the 1.5 s slide,
// so the table is hidden only once group1 has finished moving.
engine::Routine NailStages::nailCuttingWorking() {
    co_await engine::wait(0.5f);
    engine::Tweens& tweens = world().tweens();
    tweens.moveLocalTo(*group1, {-11.55f, 0, 0}, {.duration = 1.5f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.5f);
    table->setActive(false);
    tweens.moveLocalTo(group2->child(0), {0, 0, 0}, {.duration = 0.8f, .ease = engine::Ease::InOutBounce});
    startStage("circleAppear1");
}

// Runs once before the first cut and again after each one. With cutterCounter starting at 0, the
// first five runs see 0 to 4 and show the markers; the sixth sees 5 and falls through to the
// change of tools.
engine::Routine NailStages::circleAppear1() {
    co_await engine::wait(0.5f);
    overviewPose();
    co_await engine::wait(1.5f);
    if (cutterCounter <= 4) {
        circlesN->setActive(true);
        cutterCounter++;
        co_return;
    }
    rays->setLocalPosition({10, 0, 0});
    nailCounter = 0;
    cutterCounter = 0;
    play(*this, completion);
    playBurst(*this);
    co_await engine::wait(0.5f);
    engine::Tweens& tweens = world().tweens();
    tweens.moveLocalTo(group2->child(0), {30, 0, 0}, {.duration = 0.8f, .ease = engine::Ease::InOutBounce});
    co_await engine::wait(0.5f);
    tweens.moveLocalTo(group2->child(1), {0, 0, 0}, {.duration = 0.8f, .ease = engine::Ease::InOutBounce});
    co_await engine::wait(1.0f);
    // From here pickNail hides the filing markers instead. This shows the first filing round
    // itself; circleAppear2 runs after each filed nail and shows four more, which makes five.
    circlesN = circlesN2;
    circlesN->setActive(true);
}

// Shared by the cutter and the filer; `blink` names the stage that arms the tool. The marker is
// switched off separately from its set, so it stays gone when the set is shown again and its nail
// is not offered twice. nailCounter keeps the chosen index for the later steps.
void NailStages::pickNail(engine::Node& marker, const char* blink) {
    int n = markedNail(marker);
    circlesN->setActive(false);
    marker.setActive(false);
    nailCounter = n;
    closeUpPose(nailCounter);
    startStage(blink);
}

void NailStages::circleClickCutter(engine::Node& currentCircle) { pickNail(currentCircle, "nailCutterBlink"); }

engine::Routine NailStages::nailCutterBlink() {
    co_await engine::wait(1.5f);
    // armTool would put the highlight under the cutter's parent; here it belongs one level higher,
    // so the two steps are done separately.
    stage::enableTool(*nailCutter);
    // Only the chosen nail gets its collider turned on; cutterMove turns it off again.
    require<engine::BoxTrigger>(*engine::at(nails, nailCounter, "nails")).setEnabled(true);
    stage::placeRays(*this, stage::parentOf(stage::parentOf(*nailCutter)));
}

void NailStages::cutNailFun(engine::Node& currentNail) {
    startRoutine(cutterMove(engine::NodeRef(currentNail)), "cutterMove");
}

// The colliders go off and isStop is set before the first wait, so further contact during the
// animation does not start a second cut. enableTool undoes this for the cutter on the next nail.
engine::Routine NailStages::cutterMove(engine::NodeRef currentNail) {
    engine::Node& cutter = *nailCutter;
    require<engine::BoxTrigger>(*currentNail).setEnabled(false);
    require<engine::BoxTrigger>(cutter.child(0)).setEnabled(false);
    require<engine::BoxTrigger>(cutter).setEnabled(false);
    require<level3DragTool>(cutter).isStop = true;
    // A world position, matching moveTo: a nail at (2, 1, 0) sends the cutter to (2.7, 2.3, 0).
    engine::Vec3 over = engine::at(nails, nailCounter, "nails")->position() + engine::Vec3{0.7f, 1.3f, 0};
    world().tweens().moveTo(cutter, over, {.duration = 0.4f, .ease = engine::Ease::InCubic});
    co_await engine::wait(0.7f);
    cosmetic(*this, "nailCutter snip", [&] { require<engine::Animation>(cutter).play(); });
    co_await engine::wait(0.2f);
    play(*this, cutterSound);
    // Child 0 is the long tip; child 1 is the rough edge that filerRub later fades.
    currentNail->child(0).setActive(false);
    currentNail->child(1).setActive(true);
    co_await engine::wait(1.0f);
    engine::Tweens& tweens = world().tweens();
    // The cutter shrinks to half size on its way home, whereas sendHome could only keep the scale
    // or set it to 1.
    tweens.scaleTo(*nailCutter, {0.5f, 0.5f, 0}, {.duration = 0.4f, .ease = engine::Ease::InCubic});
    tweens.moveLocalTo(*nailCutter, {0, 0, 0}, {.duration = 0.4f, .ease = engine::Ease::InCubic});
    // Matches the 0.4 s tweens, so the cutter is back on its tray before the next round starts.
    co_await engine::wait(0.4f);
    startStage("circleAppear1");
}

}  // namespace game

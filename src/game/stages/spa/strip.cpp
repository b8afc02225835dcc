// The strip stage of face care: the strip laid on the nose's blackheads is pulled off
// by a scripted sequence, which then clears the tray away and opens the dress grids.
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

namespace {
engine::TweenOptions stripMove() { return {.duration = 0.6f, .ease = engine::Ease::InCubic}; }
}  // namespace

engine::Routine SpaStages::stripBlink() {
    co_await engine::wait(1.0f);
    world().tweens().moveLocalTo(*group1, {-8.04f, 0, 0}, {.duration = 0.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(0.5f);
    co_await engine::wait(1.0f);
    stage::armTool(*this, *strip);
}

void SpaStages::stripApplyFun() { startRoutine(stripApply()); }

engine::Routine SpaStages::stripApply() {
    // Inside the contact call: nothing can start the sequence a second time.
    engine::Node& tool = *strip;
    require<engine::BoxTrigger>(tool).setEnabled(false);
    if (auto* pulse = tool.get<ScaleHelper2>()) pulse->setEnabled(false);
    require<level3DragTool>(tool).isStop = true;
    rays->setActive(false);
    co_await engine::wait(0.1f);

    engine::Node& used = blackHeads->child(0);
    world().tweens().moveTo(tool, used.position(), stripMove());
    co_await engine::wait(0.6f);
    tool.setActive(false);
    used.setActive(true);
    co_await engine::wait(0.6f);
    play(*this, completion);
    co_await engine::wait(3.0f);

    require<engine::Sprite>(*blackHeads).setEnabled(false);
    world().tweens().moveTo(used, used.position() + engine::Vec3{0, 0.5f, 0}, stripMove());
    co_await engine::wait(0.6f);
    world().tweens().moveTo(used, used.position() + engine::Vec3{10, 0, 0}, stripMove());
    co_await engine::wait(0.5f);
    playBurst(*this);
    speak(*this);
    play(*this, completion);
    co_await engine::wait(1.8f);
    world().tweens().moveLocalTo(*group1, {-15, 0, 0}, {.duration = 1.2f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.5f);
    startStage("dressGridCome");
}

}  // namespace game

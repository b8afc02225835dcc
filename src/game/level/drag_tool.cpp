#include "game/level/drag_tool.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/trigger.h"
#include "engine/ui/pointer_router.h"
#include "game/level/effects.h"
#include "game/level/level_core.h"
#include "game/level/tool_rows.h"
#include "game/motion/scale_helper2.h"

namespace game {

namespace {

// Two left-right swings whose reach falls to nothing at p = 1, so the wag lands exactly
// on its rest rotation.
float wagAngle(float p) {
    constexpr float kTwoSwings = 720 * engine::kDegToRad;
    return level3DragTool::kWagDegrees * std::sin(kTwoSwings * p) * (1 - p);
}

}  // namespace

LevelCore& level3DragTool::controller() const {
    if (LevelCore* level = LevelCore::live(world())) return *level;
    throw engine::SceneFault("there is no level controller (level3) in this scene");
}

// Without a controller no family declares the tool: it follows the finger.
LevelCore::Motion level3DragTool::motion() const {
    LevelCore* level = LevelCore::live(world());
    return level ? level->toolMotion(node()) : LevelCore::Motion::FollowsFinger;
}

void level3DragTool::onStart() { startPos = node().position(); }

void level3DragTool::onUpdate() {
    if (!isDone) return;
    engine::Vec3 next = engine::moveTowards(node().position(), startPos, kSlideStep);
    node().setPosition(next);
    if (next == startPos) isDone = false;
}

void level3DragTool::finishSlide() {
    if (!isDone) return;
    node().setPosition(startPos);
    isDone = false;
}

void level3DragTool::onPress() {
    bool wags = beforeItsTurn();
    settleWag();
    isDone = false;
    setPulse(node(), false);
    LevelCore& level = controller();
    play(level, level.clickSound);
    level.pressTool(node(), *this);
    startPos = node().position();
    // A row that armed it makes this press its turn: no wag then.
    if (wags && isStop) startWag();
}

// Only tray tools carry a pulse; the pressables that are never dragged (style buttons,
// the oil layer, the steamer) have none and answer their press as it is.
bool level3DragTool::beforeItsTurn() const {
    const auto* pulse = node().get<ScaleHelper2>();
    return isStop && pulse && !pulse->enabled();
}

void level3DragTool::startWag() {
    engine::Node& n = node();
    wagRest_ = n.localRotation();
    engine::Vec3 rest = wagRest_;
    wag_ = world().tweens().value(
        n, "wag", 0, 1, [&n, rest](float p) { n.setLocalRotation(rest + engine::Vec3{0, 0, wagAngle(p)}); },
        {.duration = kWagTime, .ease = engine::Ease::Linear});
}

void level3DragTool::settleWag() {
    engine::Tweens& tweens = world().tweens();
    if (!tweens.isRunning(wag_)) return;
    tweens.stop(wag_);
    node().setLocalRotation(wagRest_);
}

void level3DragTool::onDrag() {
    isDone = false;
    if (isStop) return;
    if (motion() != LevelCore::Motion::StaysInPlace) {
        engine::Vec3 p = world().pointer().worldPointer();
        node().setPosition({p.x, p.y, node().position().z});
    }
    if (auto* animator = node().get<engine::Animator>()) animator->setEnabled(false);
    setPulse(node(), false);
}

void level3DragTool::onRelease() {
    if (isStop || motion() == LevelCore::Motion::StaysWhereDropped) return;
    controller().releaseTool(node(), *this);
    isDone = true;
}

// Without a controller no row can match: nothing to do (the scene check reports it).
void level3DragTool::onContactBegin(engine::Trigger& other) {
    if (LevelCore* level = LevelCore::live(world()))
        level->toolContact(LevelCore::Contact::Begin, node(), other.node());
}

void level3DragTool::onContactContinue(engine::Trigger& other) {
    if (LevelCore* level = LevelCore::live(world()))
        level->toolContact(LevelCore::Contact::Continue, node(), other.node());
}

void level3DragTool::fields(engine::FieldVisitor& v) {
    v("isStop", isStop);
    v("isDone", isDone);
    v("startPos", startPos);
}

void level3DragTool::checkScene(engine::SceneReport& report) {
    if (!node().get<engine::Trigger>()) report.fault(node(), "level3DragTool needs a trigger on its object");
    LevelCore* level = LevelCore::live(world());
    if (!level) {
        report.fault(node(), "level3DragTool needs a level3 in its scene");
        return;
    }
    // The colliders its press and release rows switch must be there.
    level->checkToolRows(node(), report);
}

}  // namespace game

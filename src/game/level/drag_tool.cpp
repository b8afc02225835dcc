#include "game/level/drag_tool.h"

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/input/input.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/trigger.h"
#include "engine/render/camera.h"
#include "game/level/effects.h"
#include "game/level/level3.h"
#include "game/level/require.h"
#include "game/level/tool_rows.h"
#include "game/motion/scale_helper2.h"

namespace game {

namespace {

void setPulse(engine::Node& node, bool on) {
    if (auto* pulse = node.get<ScaleHelper2>()) pulse->setEnabled(on);
}

// These two work where they stand: the girl's oiled head and the steamer's hood.
bool staysInPlace(const engine::Node& node) { return node.name() == "oilLayer" || node.name() == "steamer"; }

}  // namespace

level3& level3DragTool::controller() const {
    if (level3* level = level3::Instance()) return *level;
    throw engine::SceneFault("there is no level controller (level3) in this scene");
}

void level3DragTool::onStart() { startPos = node().position(); }

void level3DragTool::onUpdate() {
    if (!isDone) return;
    engine::Vec3 next = engine::moveTowards(node().position(), startPos, kSlideStep);
    node().setPosition(next);
    if (next == startPos) isDone = false;
}

void level3DragTool::onPress() {
    isDone = false;
    setPulse(node(), false);
    level3& level = controller();
    play(level, level.clickSound);
    // Each row on its own: a fault in one is reported and the others still apply.
    for (const PressRow& row : pressTable()) {
        if (!row.match.matches(node())) continue;
        world().invoke(this, "press reaction", [&] {
            applyHand(level, node(), row.hand);
            if (row.collider) require<engine::BoxTrigger>(row.collider(level, node())).setEnabled(true);
            applyPose(node(), row.tool);
            if (row.other) row.other(level, node());
        });
    }
    startPos = node().position();
}

void level3DragTool::onDrag() {
    isDone = false;
    if (isStop) return;
    if (!staysInPlace(node())) {
        engine::Vec3 p = world().camera().screenToWorld(world().input().pointerScreen());
        node().setPosition({p.x, p.y, node().position().z});
    }
    if (auto* animator = node().get<engine::Animator>()) animator->setEnabled(false);
    setPulse(node(), false);
}

void level3DragTool::onRelease() {
    if (isStop || node().name() == "decP") return;
    level3& level = controller();
    for (const ReleaseRow& row : releaseTable()) {
        if (!row.match.matches(node())) continue;
        world().invoke(this, "release reaction", [&] {
            applyHand(level, node(), row.hand);
            if (row.collider) require<engine::BoxTrigger>(row.collider(level, node())).setEnabled(false);
            applyPose(node(), row.tool);
            if (row.pulseOn) setPulse(node(), true);
            if (row.other) row.other(level, node());
        });
    }
    isDone = true;
}

void level3DragTool::dispatch(const std::vector<ContactRow>& rows, engine::Trigger& otherTrigger) {
    engine::Node& me = node();
    engine::Node& other = otherTrigger.node();
    for (const ContactRow& row : rows) {
        if (row.self != me.name()) continue;
        if ((row.by == ContactRow::By::Tag ? other.tag() : other.name()) != row.other) continue;
        level3& level = controller();
        level.handIndi->setActive(false);
        row.call(level, me, other);
    }
}

void level3DragTool::onContactBegin(engine::Trigger& other) { dispatch(contactBeginTable(), other); }

void level3DragTool::onContactContinue(engine::Trigger& other) { dispatch(contactContinueTable(), other); }

void level3DragTool::fields(engine::FieldVisitor& v) {
    v("isStop", isStop);
    v("isDone", isDone);
    v("startPos", startPos);
}

void level3DragTool::checkScene(engine::SceneReport& report) {
    if (!node().get<engine::Trigger>()) report.fault(node(), "level3DragTool needs a trigger on its object");
    level3* level = level3::Instance();
    if (!level) {
        report.fault(node(), "level3DragTool needs a level3 in its scene");
        return;
    }
    // The colliders its press and release rows switch must be there.
    auto needCollider = [&](NodeOf collider) {
        if (!collider) return;
        try {
            engine::Node& target = collider(*level, node());
            if (!target.get<engine::BoxTrigger>()) report.fault(target, "needs a BoxTrigger: pressing " + node().name() + " enables it");
        } catch (const engine::SceneFault& e) {
            report.fault(node(), e.what());
        }
    };
    for (const PressRow& row : pressTable())
        if (row.match.matches(node())) needCollider(row.collider);
    for (const ReleaseRow& row : releaseTable())
        if (row.match.matches(node())) needCollider(row.collider);
}

}  // namespace game

/*
 * Runs in two roles, told apart by `dragged` and the node's tag: an item, which points at the
 * shared proxy, and the proxy, which points at nothing. A press on an item writes the choice into
 * the level controller and the proxy, and onUpdate then carries the proxy with the pointer. The
 * contact arrives at the proxy's own copy, which hands both nodes to ApplyDress. Letting go is
 * handled in onUpdate and again in onRelease, and both leave the proxy's trigger off.
 */
#include "game/stages/styling/drag3.h"

#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/input/input.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "game/level/require.h"
#include "game/level/sounds_managerr.h"
#include "game/motion/rotate_helper.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/styling/styling_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// The proxy's pictures come and go together: its sprite, and its UI image if it has one.
void showPictures(engine::Node& node, bool on) {
    if (auto* image = node.get<engine::Image>()) image->setEnabled(on);
    if (auto* sprite = node.get<engine::Sprite>()) sprite->setEnabled(on);
}

void setScrolling(StylingStages& level, bool on) {
    if (level.CurrentGrid) level.CurrentGrid->vertical = on;
}

// Both targets are absolute, so repeated calls aim at the same pose. The scale runs half a second
// longer than the move.
void frameGirl(StylingStages& level, const Drag3::GirlView& view) {
    engine::Node& girl = *level.CurrentGirl;
    auto& tweens = level.world().tweens();
    tweens.moveLocalTo(girl, view.at, {.duration = 0.5f, .ease = engine::Ease::Linear});
    tweens.scaleTo(girl, {view.scale, view.scale, view.scale}, {.duration = 1.0f, .ease = engine::Ease::Linear});
}

}  // namespace

const Drag3::GirlView& Drag3::framingFor(int gridNumber) {
    return gridNumber == 1 || gridNumber == 6 ? kFullView : kCloseView;
}

// The dress-up items work with the styling part of the level controller.
StylingStages& Drag3::controller() const {
    if (auto* level = dynamic_cast<StylingStages*>(LevelCore::live(world()))) return *level;
    throw engine::SceneFault("there is no level controller (level3) in this scene");
}

void Drag3::onStart() { startPos = node().localPosition(); }

void Drag3::onUpdate() {
    engine::World& w = world();
    if (isDone) {
        // The step follows the frame time: at 60 frames a second it is 700 / 60, about 11.7 units.
        // The last step has to land on startPos itself, since the exact comparison below ends the
        // glide.
        engine::Vec3 next = engine::moveTowards(node().localPosition(), startPos, kGlideSpeed * w.deltaTime());
        node().setLocalPosition(next);
        if (next == startPos) isDone = false;
    }
    engine::Node* proxy = dragged.get();
    if (!proxy) return;
    const engine::Input& in = w.input();
    // Nothing asks which item was pressed: each item linked to the proxy writes the same pointer
    // position, with z at 0.
    if (in.pointerHeld()) {
        engine::Vec3 p = w.pointer().worldPointer();
        proxy->setPosition({p.x, p.y, 0});
    }
    if (in.pointerWentUp() && proxy->tag() == "dummy") {
        require<engine::BoxTrigger>(*proxy).setEnabled(false);
        if (controller().stylingPlan.dressUp) setScrolling(controller(), true);
    }
}

void Drag3::onPress() {
    isDone = false;
    startPos = node().localPosition();
    // The pick-up sound is a nicety: a scene without one plays nothing.
    if (SoundsManagerr* sounds = SoundsManagerr::instance(world()))
        if (engine::Sound* pick = sounds->PickSound.get()) pick->play();
    engine::Node* proxy = dragged.get();
    if (node().tag() != "tool" || !proxy) return;
    setUpProxy(controller(), *proxy);
}

// Leaves the choice where ApplyDress finds it: the number in the controller, the slot in the
// proxy's name. Item "3" in a content named "cap" gives decoNUmber 3 and a proxy called "cap", so
// touching her cap shows decSprites1[3].
void Drag3::setUpProxy(StylingStages& level, engine::Node& proxy) {
    level.decoNUmber = buttonNumber(node());
    engine::Node* slot = node().parent();
    if (!slot) throw engine::SceneFault(node().path() + " has no parent to name its slot");
    proxy.setName(slot->name());
    // ApplyDress and onRelease both switch the proxy's sprite off, so each press has to bring it
    // back.
    showPictures(proxy, true);
    setScrolling(level, false);
    require<engine::BoxTrigger>(proxy).setEnabled(true);
    require<engine::Sprite>(proxy).picture = require<engine::Image>(node()).picture;
    if (level.stylingPlan.dressUp) frameGirl(level, framingFor(level.GridNumber));
}

void Drag3::onDrag() {
    isDone = false;
    if (isStop) return;
    engine::Vec3 p = world().pointer().worldPointer();
    node().setPosition({p.x, p.y, node().position().z});
    // Left running, these could go on changing the item's transform against the finger. Nothing in
    // this class switches them on again.
    if (auto* animation = node().get<engine::Animation>()) animation->stop();
    if (auto* animator = node().get<engine::Animator>()) animator->setEnabled(false);
    if (auto* pulse = node().get<ScaleHelper2>()) pulse->setEnabled(false);
    if (auto* turn = node().get<RotateHelper>()) turn->setEnabled(false);
}

void Drag3::onRelease() {
    if (!isStop) isDone = true;
    StylingStages& level = controller();
    if (node().tag() == "tool") {
        setScrolling(level, true);
        if (engine::Node* proxy = dragged.get()) {
            require<engine::BoxTrigger>(*proxy).setEnabled(false);
            showPictures(*proxy, false);
        }
    }
    frameGirl(level, kFullView);
}

// Items are named by number, so the match comes from the proxy, renamed in setUpProxy. ApplyDress
// hides the sprite of its first argument and dresses the second, so their order matters.
void Drag3::onContactBegin(engine::Trigger& other) {
    if (node().name() != other.node().name()) return;
    StylingStages& level = controller();
    if (level.stylingPlan.dressUp) level.ApplyDress(node(), other.node());
}

void Drag3::fields(engine::FieldVisitor& v) {
    v("isStop", isStop);
    v("isDone", isDone);
    v.optional("dragged", dragged);
    v("startPos", startPos);
}

// Without `dragged` only the proxy's own need is checked. Past the return, the checks cover what
// setUpProxy takes from the pair: the proxy's trigger and sprite, the item's Image, number and
// parent name.
void Drag3::checkScene(engine::SceneReport& report) {
    if (!node().get<engine::Trigger>()) report.fault(node(), "Drag3 needs a trigger on its object");
    engine::Node* proxy = dragged.get();
    if (!proxy) {
        // The proxy itself: its contacts reach ApplyDress, so it needs a body.
        if (node().tag() == "dummy" && !node().get<engine::Body>())
            report.fault(node(), "the dress-up proxy needs a Body to have contacts");
        return;
    }
    if (proxy->tag() != "dummy") report.fault(*proxy, "Drag3's dragged should be the proxy tagged \"dummy\"");
    if (!proxy->get<engine::BoxTrigger>()) report.fault(*proxy, "the dress-up proxy needs a BoxTrigger");
    if (!proxy->get<engine::Sprite>()) report.fault(*proxy, "the dress-up proxy needs a Sprite");
    if (!proxy->get<engine::Body>()) report.fault(*proxy, "the dress-up proxy needs a Body to have contacts");
    if (node().tag() == "tool") {
        if (!node().get<engine::Image>()) report.fault(node(), "a dress-up item needs a UI Image to lend the proxy");
        if (!parseDecimal(node().name())) report.fault(node(), "a dress-up item is named by its number");
        if (!node().parent()) report.fault(node(), "a dress-up item sits in a content named after its slot");
    }
}

}  // namespace game

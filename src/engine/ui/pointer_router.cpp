/*
 * Turns the pointer's down, held and up states into button clicks, scroll drags and onPress,
 * onDrag and onRelease calls on behaviours. process() does its hit tests on the frame of the press
 * and keeps the results as NodeIds; later frames resolve those ids again, so a target destroyed in
 * mid-press simply drops out. The hit tests walk the world's nodes in hierarchy order and let a
 * later one win, except that triggers outside the UI are ranked by sorting order, depth and
 * serial.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/contact_tracker.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/press_area.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {
// World units, compared with a strict greater-than: a press that has moved 0.2 still clicks its
// button, one that has moved 0.4 scrolls instead.
constexpr float kDragThreshold = 0.3f;

// Inside every scroll view viewport that encloses the element.
bool visibleThroughViewports(const Node& node, Vec2 p) {
    // The walk starts at the parent, so a scroll view does not clip its own node, and a disabled
    // view clips nothing.
    for (Node* a = node.parent(); a; a = a->parent())
        if (auto* sv = a->get<ScrollView>(); sv && sv->isActiveAndEnabled() && !sv->contains(p)) return false;
    return true;
}

template <class Fn>
void forEachBehaviour(World& world, Node& node, const char* op, Fn fn) {
    // A callback may destroy the node, so the id is taken first and resolved again before every
    // call instead of trusting the reference.
    NodeId id = node.id();
    auto list = node.getAll<Behaviour>();
    for (Behaviour* b : list) {
        Node* n = world.resolve(id);
        if (!n || n->destroyPending() || b->destroyPending()) return;
        world.invoke(b, op, [&] { fn(*b); });
    }
}
}  // namespace

Vec3 PointerRouter::worldPointer() const { return world_.camera().screenToWorld(world_.input().pointerScreen()); }

Node* PointerRouter::selected() const { return world_.resolve(selected_); }
Node* PointerRouter::pressedObject() const { return world_.resolve(pressedObject_); }

Button* PointerRouter::buttonAt(Vec2 p) const {
    Button* best = nullptr;
    for (Node* n : world_.allNodes()) {
        if (!n->activeInTree()) continue;
        auto* b = n->get<Button>();
        // A button scrolled out of sight still contains the point by its own rectangle; the
        // viewport test is what keeps it from being pressed there.
        if (b && b->isActiveAndEnabled() && b->interactable && b->contains(p) && visibleThroughViewports(*n, p))
            best = b;  // later in hierarchy order is drawn in front
    }
    return best;
}

ScrollView* PointerRouter::scrollViewAt(Vec2 p) const {
    ScrollView* best = nullptr;
    for (Node* n : world_.allNodes()) {
        if (!n->activeInTree()) continue;
        auto* sv = n->get<ScrollView>();
        if (sv && sv->isActiveAndEnabled() && sv->contains(p)) best = sv;
    }
    return best;
}

Node* PointerRouter::uiTriggerObjectAt(Vec2 p) const {
    auto hits = world_.contacts().triggersAt(p);
    Node* best = nullptr;
    for (Node* n : world_.allNodes()) {
        if (!n->get<UiElement>() || !n->get<Behaviour>() || !visibleThroughViewports(*n, p)) continue;
        bool hit = std::any_of(hits.begin(), hits.end(), [n](Trigger* t) { return &t->node() == n; });
        if (hit) best = n;  // later in hierarchy order is drawn in front
    }
    return best;
}

Node* PointerRouter::triggerObjectAt(Vec2 p) const {
    auto hits = world_.contacts().triggersAt(p);
    // A press-only box brings its object's trigger in, as if its shape reached here.
    for (Node* n : world_.allNodes()) {
        auto* area = n->get<PressArea>();
        if (!area || !area->takes(p)) continue;
        // takes() is false without an enabled trigger on the node, so this pointer is not null
        // here.
        Trigger* own = n->get<Trigger>();
        if (std::find(hits.begin(), hits.end(), own) == hits.end()) hits.push_back(own);
    }
    Node* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    uint64_t bestSerial = 0;
    for (Trigger* t : hits) {
        Node& n = t->node();
        auto* s = n.get<Sprite>();
        int order = s ? s->sortingOrder : 0;
        float z = n.position().z;
        // Order 5 at z 2 beats order 3 at z -1; at equal order z -1 beats z 0; at equal order and
        // z the higher serial wins. An object without a sprite ranks as order 0.
        bool better = !best || order > bestOrder || (order == bestOrder && (z < bestZ || (z == bestZ && t->serial() > bestSerial)));
        if (better) {
            best = &n;
            bestOrder = order;
            bestZ = z;
            bestSerial = t->serial();
        }
    }
    return best;
}

void PointerRouter::click(Button& button) {
    setSelected(&button.node());
    button.click();
}

void PointerRouter::releasePressed() {
    // The press state is emptied before the callbacks run, so an onRelease that calls
    // releasePressed() again finds nothing pressed and does not recurse.
    NodeId object = pressedObject_;
    pressedButton_ = pressedScroll_ = pressedObject_ = {};
    dragging_ = false;
    if (Node* n = world_.resolve(object)) forEachBehaviour(world_, *n, "onRelease", [](Behaviour& b) { b.onRelease(); });
}

void PointerRouter::process() {
    Input& in = world_.input();
    Vec2 p = worldPointer().xy();

    if (in.pointerWentDown()) {
        // The hit tests use the point of the press itself, not the current pointer `p`.
        Vec2 at = world_.camera().screenToWorld(in.pressScreen()).xy();
        pressPoint_ = lastPoint_ = at;
        dragging_ = false;
        pressedButton_ = pressedScroll_ = pressedObject_ = {};
        if (Button* b = buttonAt(at)) {
            pressedButton_ = b->node().id();
            setSelected(&b->node());
        }
        // Looked up whether or not a button was hit, so both can be pressed at once until the
        // movement decides between them.
        if (ScrollView* sv = scrollViewAt(at)) pressedScroll_ = sv->node().id();
        bool uiTookIt = pressedButton_ || pressedScroll_;
        // Beside the play column of a wider output only the room is drawn: what waits
        // there hidden (pages, parked tools) must not answer a press either.
        const Camera& camera = world_.camera();
        // This stops plain triggers only; buttons and scroll views beside the column have already
        // been tested above.
        bool besideColumn =
            camera.mapping().offsetX > 0 && std::abs(at.x - camera.centre().x) > camera.halfWidth();
        Node* n = uiTookIt ? uiTriggerObjectAt(at) : besideColumn ? nullptr : triggerObjectAt(at);
        if (n) {
            pressedObject_ = n->id();
            forEachBehaviour(world_, *n, "onPress", [](Behaviour& b) { b.onPress(); });
        }
    } else if (in.pointerHeld()) {
        if (Node* sv = world_.resolve(pressedScroll_)) {
            if (!dragging_ && (p - pressPoint_).length() > kDragThreshold) {
                dragging_ = true;
                pressedButton_ = {};  // the press became a scroll
                // The first scroll step covers the whole way since the press, threshold included:
                // from 0 to 0.4 the content is dragged by 0.4.
                lastPoint_ = pressPoint_;
            }
            if (dragging_) {
                if (auto* view = sv->get<ScrollView>()) view->dragBy(p - lastPoint_);
                lastPoint_ = p;
            }
        }
        if (Node* n = world_.resolve(pressedObject_))
            forEachBehaviour(world_, *n, "onDrag", [](Behaviour& b) { b.onDrag(); });
    }

    // Not an else branch: a press and its release can fall in the same frame, and both must then
    // be handled.
    if (in.pointerWentUp()) {
        if (Node* bn = world_.resolve(pressedButton_)) {
            auto* b = bn->get<Button>();
            // Its handlers read the selection: an automation click during the press may
            // have moved it to another button, so the one clicking now is selected again.
            if (b && b->isActiveAndEnabled() && b->interactable && b->contains(p)) click(*b);
        }
        // Resolved after the click on purpose: if a handler called releasePressed(), the id is
        // empty by now and onRelease is not sent twice.
        if (Node* n = world_.resolve(pressedObject_))
            forEachBehaviour(world_, *n, "onRelease", [](Behaviour& b) { b.onRelease(); });
        pressedButton_ = pressedScroll_ = pressedObject_ = {};
        dragging_ = false;
    }
}

}  // namespace engine

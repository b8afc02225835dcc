/*
 * Turns the live node tree into a SceneView, and answers the geometric questions strategies ask
 * about it. observe makes one pass over the active nodes, copying out pulses, buttons, triggers,
 * sliders and masks, then marks which buttons pulse. The helpers that take a world resolve ids or
 * read the camera at the time of the call, so their answers follow the current scene, not the
 * moment the view was taken.
 */
#include "app/autoplay/scene_view.h"

#include <algorithm>
#include <cmath>

#include "engine/inspect/object_path.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"

namespace app::autoplay {

namespace {

bool sightOf(const engine::Trigger& t, TriggerSight& out) {
    const engine::Node& n = t.node();
    engine::Vec3 scale = n.lossyScale();
    out.node = n.id();
    out.serial = t.serial();
    out.centre = n.worldMatrix().apply(t.offset);
    if (auto* c = dynamic_cast<const engine::CircleTrigger*>(&t)) {
        // The larger axis scale sizes the circle, and fabs keeps a mirrored object positive:
        // radius 0.5 under scale (2, -3) gives 1.5.
        float r = c->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        out.halfExtents = {r, r};
        out.coverage = n.tag() == kCoverageTag;
        return true;
    }
    if (auto* b = dynamic_cast<const engine::BoxTrigger*>(&t)) {
        out.halfExtents = {std::fabs(b->size.x * scale.x) / 2, std::fabs(b->size.y * scale.y) / 2};
        return true;
    }
    // Other kinds of trigger have no extents here, so observe leaves them out of the view.
    return false;
}

}  // namespace

size_t SceneView::coverageCount() const {
    return size_t(std::count_if(triggers.begin(), triggers.end(), [](const TriggerSight& t) { return t.coverage; }));
}

// The result points into `buttons`, so it lasts only as long as this view and its list stay
// unchanged.
const ButtonSight* SceneView::buttonWithHandler(const std::string& handlerPrefix) const {
    for (const ButtonSight& b : buttons)
        for (const std::string& h : b.handlers)
            if (h.rfind(handlerPrefix, 0) == 0) return &b;
    return nullptr;
}

bool SceneView::isPulsing(engine::NodeId id) const { return std::find(pulsing.begin(), pulsing.end(), id) != pulsing.end(); }

bool onScreen(engine::World& world, engine::Vec2 p) {
    engine::Camera& camera = world.camera();
    engine::Vec2 c = camera.centre();
    // Measured from the camera's centre, edges included: with the centre at x = 1 and a half width
    // of 5, x from -4 to 6 is on screen.
    return std::fabs(p.x - c.x) <= camera.halfWidth() && std::fabs(p.y - c.y) <= camera.viewHalfHeight();
}

// `centre` is left untouched when the result is false, so callers must bring their own fallback.
bool triggerCentre(const engine::Node& node, engine::Vec2& centre) {
    for (engine::Trigger* t : node.getAll<engine::Trigger>()) {
        if (!t->isActiveAndEnabled()) continue;
        centre = node.worldMatrix().apply(t->offset);
        return true;
    }
    return false;
}

bool partOf(const engine::World& world, engine::NodeId id, engine::NodeId object) {
    // Climbs from the node to the root, starting with the node itself; an id that no longer
    // resolves skips the loop and gives false.
    for (const engine::Node* n = world.resolve(id); n; n = n->parent())
        if (n->id() == object) return true;
    return false;
}

engine::Vec2 touchPoint(const engine::World& world, const SceneView& view, const engine::Node& tool,
                        const std::set<uint64_t>& liveBefore) {
    // A trigger that was live before the press is passed over here, even on the tool, but the
    // fallback below may still choose it.
    for (const TriggerSight& t : view.triggers)
        if (!liveBefore.count(t.serial) && partOf(world, t.node, tool.id())) return t.centre;
    engine::Vec2 at;
    return triggerCentre(tool, at) ? at : tool.position().xy();
}

SceneView observe(engine::World& world) {
    SceneView view;
    view.scene = world.activeScene();
    view.time = world.time();
    for (engine::Node* n : world.allNodes()) {
        if (!n->activeInTree()) continue;
        if (engine::Component* pulse = n->findComponent(kPulseType); pulse && pulse->enabled()) {
            view.pulsing.push_back(n->id());
            view.pulsingPaths.push_back(engine::addressOf(*n));
        }
        if (auto* b = n->get<engine::Button>(); b && b->isActiveAndEnabled() && b->interactable) {
            engine::Vec2 centre = b->centre();
            // The pointer's own hit test decides, so a button covered at its centre by another is
            // left out, even if its edges show.
            if (onScreen(world, centre) && world.pointer().buttonAt(centre) == b) {
                ButtonSight sight{n->id(), engine::addressOf(*n), centre, {}, false};
                for (const auto& h : b->handlers) sight.handlers.push_back(h.text);
                view.buttons.push_back(std::move(sight));
            }
        }
        for (engine::Trigger* t : n->getAll<engine::Trigger>()) {
            TriggerSight sight;
            if (t->isActiveAndEnabled() && sightOf(*t, sight)) {
                sight.path = engine::addressOf(*n);
                view.triggers.push_back(std::move(sight));
            }
        }
        if (auto* s = n->get<engine::Slider>(); s && s->isActiveAndEnabled()) view.bars[engine::addressOf(*n)] = s->value();
        for (engine::Mask* m : n->getAll<engine::Mask>()) view.masksOn += m->isActiveAndEnabled() ? 1 : 0;
        if (n->name() == kLevelUpName) view.levelUpShown = true;
    }
    // Matched by the button's own node id: a pulse on a child or parent of the button does not
    // mark it.
    for (ButtonSight& b : view.buttons) b.pulsing = view.isPulsing(b.id);
    return view;
}

}  // namespace app::autoplay

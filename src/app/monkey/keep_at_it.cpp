/*
 * Steers a finger that is already down so that the held tool rubs over a target. pressing() must
 * run before the press, because aim() tells armed triggers from earlier ones by the serials saved
 * there. After that, each next() call picks or keeps a target through aim() and returns one
 * limited finger move; queuing that move is left to the caller. The chosen serial is shared
 * between calls, so the finger stays with one target while it is live.
 */
#include "app/monkey/keep_at_it.h"

#include <algorithm>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_router.h"

namespace app::monkey {

namespace {

using autoplay::TriggerSight;

// The trigger live before the press whose object bears the name of `standIn`'s, or null.
const TriggerSight* placeNamedLike(const engine::World& world, const autoplay::SceneView& view,
                                   const TriggerSight& standIn, const std::set<uint64_t>& liveBefore) {
    const engine::Node* named = world.resolve(standIn.node);
    if (!named) return nullptr;
    for (const TriggerSight& place : view.triggers) {
        const engine::Node* p = world.resolve(place.node);
        // Asking for liveness before the press keeps out other things that press brought out under
        // the same name. The first match in view order wins.
        if (p && p != named && liveBefore.count(place.serial) && p->name() == named->name()) return &place;
    }
    return nullptr;
}

}  // namespace

// Looks for a boolean isStop in each script's field list, so no script type needs to be known
// here. One set isStop stops the whole object, even when another script's is clear.
KeepAtIt::ToolState KeepAtIt::toolState(engine::Node& node) {
    ToolState out;
    for (engine::Behaviour* script : node.getAll<engine::Behaviour>()) {
        engine::FieldList fields;
        script->fields(fields);
        const engine::FieldValue* isStop = fields.find("isStop");
        if (!isStop || isStop->kind != engine::FieldValue::Kind::Bool) continue;
        out.tool = true;
        out.stopped = out.stopped || isStop->boolean;
    }
    return out;
}

void KeepAtIt::pressing(const autoplay::SceneView& view) {
    liveBefore_.clear();
    for (const TriggerSight& t : view.triggers) liveBefore_.insert(t.serial);
    // Drops the old target and ends any running gesture, so begin() has to come after this call.
    target_ = 0;
    end();
}

engine::Node* KeepAtIt::armedHeld(engine::World& world) {
    engine::Node* held = world.pointer().pressedObject();
    if (!held || !held->activeInTree()) return nullptr;
    ToolState state = toolState(*held);
    return state.tool && !state.stopped ? held : nullptr;
}

KeepAtIt::Aim KeepAtIt::aim(engine::World& world, const autoplay::SceneView& view, const engine::Node& held) {
    Aim out;
    out.touch = autoplay::touchPoint(world, view, held, liveBefore_);
    std::vector<const TriggerSight*> targets;
    for (const TriggerSight& t : view.triggers) {
        const bool armedByPress = !liveBefore_.count(t.serial);
        // Skips the held object's own triggers, or the tool would chase itself.
        if (autoplay::partOf(world, t.node, held.id())) continue;
        if (!armedByPress) {
            // Triggers that were live before count only as coverage points, and only on screen,
            // where the clamped finger can bring the tool.
            if (t.coverage && autoplay::onScreen(world, t.centre)) targets.push_back(&t);
            continue;
        }
        // A stand-in named after its place goes there, touching with itself.
        if (const TriggerSight* place = placeNamedLike(world, view, t, liveBefore_)) {
            // Returns at once, ahead of any targets already gathered, and leaves target_ as it
            // was.
            out.touch = t.centre;
            out.target = place->centre;
            out.halfExtents = place->halfExtents;
            out.found = true;
            return out;
        }
        targets.push_back(&t);
    }
    const TriggerSight* best = nullptr;
    // The target of the last call wins while it is still listed, even if another is now nearer;
    // this stops the finger from wavering between two.
    for (const TriggerSight* t : targets)
        if (t->serial == target_) best = t;
    if (!best)
        for (const TriggerSight* t : targets)
            if (!best || (t->centre - out.touch).length() < (best->centre - out.touch).length()) best = t;
    if (!best) return out;
    target_ = best->serial;
    out.target = best->centre;
    out.halfExtents = best->halfExtents;
    out.found = true;
    return out;
}

engine::Vec2 KeepAtIt::next(engine::World& world, const autoplay::SceneView& view, const engine::Node& held,
                            engine::Vec2 finger, engine::Random& random) {
    Aim a = aim(world, view, held);
    // Leaves before any random number is drawn, so a gesture without a target does not advance the
    // sequence.
    if (!a.found) return finger;
    // Somewhere over the target, as a child rubs, with the held thing's touch on it.
    engine::Vec2 over{a.target.x + random.range(-0.4f, 0.4f) * a.halfExtents.x,
                      a.target.y + random.range(-0.4f, 0.4f) * a.halfExtents.y};
    // Measured from the touch but added to the finger, so a tool held off-centre still lands on
    // the spot. With half extents of 2, the spot lies within 0.8 of the centre on each axis.
    engine::Vec2 step = over - a.touch;
    // A step of length 3 is scaled by 0.4 to 1.2; shorter ones, zero included, pass unchanged.
    if (float len = step.length(); len > kStep) step = step * (kStep / len);
    engine::Camera& camera = world.camera();
    engine::Vec2 c = camera.centre();
    return {std::clamp(finger.x + step.x, c.x - camera.halfWidth(), c.x + camera.halfWidth()),
            std::clamp(finger.y + step.y, c.y - camera.viewHalfHeight(), c.y + camera.viewHalfHeight())};
}

}  // namespace app::monkey

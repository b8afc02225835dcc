/*
 * Walks the nodes a level scene has wired up and files a fault for each name, component or child
 * found missing. Every check resolves its reference first and returns silently when it is unset.
 * Faults go into the shared report and nothing is thrown, so one pass can list several
 * shortcomings of the same node. A check that depends on an earlier lookup is skipped when that
 * lookup fails.
 */
#include "game/stages/common/tool_checks.h"

#include <string>

#include "engine/core/node.h"
#include "engine/effects/animation.h"
#include "engine/effects/particles.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "game/level/drag_tool.h"
#include "game/motion/rotate_helper.h"
#include "game/motion/scale_helper2.h"

namespace game::stage {

// The grab area, drag component and pulse are tested independently, so one missing part does not
// hide the next. Only the Body test hangs on another result, because it is asked of the
// BoxTrigger.
void checkTool(engine::SceneReport& r, const engine::NodeRef& ref, const ToolNeeds& needs) {
    engine::Node* tool = ref.get();
    if (!tool) return;  // an unset field is the generic check's to report
    std::string field = std::string("level3.") + needs.field;
    if (tool->name() != needs.name) r.fault(*tool, field + " must be named \"" + needs.name + "\"");
    auto* grab = tool->get<engine::BoxTrigger>();
    if (!grab) r.fault(*tool, field + " needs a BoxTrigger (its grab area)");
    else if (!grab->body()) r.fault(*tool, field + " needs a Body, or its contacts are never reported");
    if (!tool->get<level3DragTool>()) r.fault(*tool, field + " needs a level3DragTool");
    if (!tool->get<ScaleHelper2>()) r.fault(*tool, field + " needs a ScaleHelper2 (its pulse)");
    // Bounds are tested before the child is fetched, and null tells the caller to skip its
    // component test. With one child and k = 1, 1 < 1 fails and "needs a child 1" is filed against
    // the tool.
    auto childOf = [&](size_t k) -> engine::Node* {
        if (k < tool->childCount()) return &tool->child(k);
        r.fault(*tool, field + " needs a child " + std::to_string(k));
        return nullptr;
    };
    // A null contactName switches this whole block off; contactChild, 0 by default, is then not
    // looked at, so a tool without children can still pass.
    if (needs.contactName) {
        if (engine::Node* contact = childOf(needs.contactChild)) {
            if (contact->name() != needs.contactName)
                r.fault(*contact, std::string("must be named \"") + needs.contactName + "\" (the contact collider)");
            if (!contact->get<engine::BoxTrigger>()) r.fault(*contact, "needs a BoxTrigger (the contact collider)");
            if (!contact->get<level3DragTool>()) r.fault(*contact, "needs a level3DragTool (it reports the contacts)");
        }
    }
    // childOf has already reported a missing child, so the null test here avoids a second fault
    // for the same index. The two loops below work alike.
    for (size_t k : needs.particleChildren)
        if (engine::Node* c = childOf(k); c && !c->get<engine::Particles>()) r.fault(*c, "needs Particles");
    for (size_t k : needs.animationChildren)
        if (engine::Node* c = childOf(k); c && !c->get<engine::Animation>()) r.fault(*c, "needs an Animation");
    for (size_t k : needs.spinChildren)
        if (engine::Node* c = childOf(k); c && !c->get<RotateHelper>()) r.fault(*c, "needs a RotateHelper");
}

void checkSprites(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, bool children) {
    engine::Node* n = ref.get();
    if (!n) return;
    if (!children) {
        if (!n->get<engine::Sprite>()) r.fault(*n, std::string("level3.") + field + " needs a Sprite");
        return;
    }
    // Only direct children are looked at, and the parent itself needs no Sprite in this mode. A
    // parent with no children passes.
    for (engine::Node* c : n->children())
        if (!c->get<engine::Sprite>()) r.fault(*c, std::string("level3.") + field + " children need Sprites");
}

void checkName(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, const char* name) {
    if (engine::Node* n = ref.get(); n && n->name() != name)
        r.fault(*n, std::string("level3.") + field + " must be named \"" + name + "\"");
}

void checkPressable(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, const char* name) {
    engine::Node* n = ref.get();
    if (!n) return;
    checkName(r, ref, field, name);
    if (!n->get<engine::BoxTrigger>())
        r.fault(*n, std::string("level3.") + field + " needs a BoxTrigger (pressed by the player)");
    if (!n->get<level3DragTool>()) r.fault(*n, std::string("level3.") + field + " needs a level3DragTool");
}

void needChildren(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, size_t count,
                  const char* why) {
    engine::Node* n = ref.get();
    // Extra children are accepted: with count 4, three children are a fault, four or five are not.
    if (n && n->childCount() < count)
        r.fault(*n, std::string("level3.") + field + " needs " + std::to_string(count) + " children (" + why + ")");
}

}  // namespace game::stage

/*
 * Builds the JSON description of a node and of its components. describeObject reports the node's
 * own state and goes no deeper than its children's names. describeComponents runs the components
 * through describeComponent, which layers describe(), a script's fields and the two fixed keys
 * into one object.
 */
#include "app/automation/object_json.h"

#include "app/automation/field_json.h"
#include "engine/core/behaviour.h"
#include "engine/inspect/object_path.h"

namespace app::automation {

using nlohmann::json;

namespace {
json vec(engine::Vec3 v) { return json::array({v.x, v.y, v.z}); }
}  // namespace

json describeObject(const engine::Node& node) {
    json children = json::array();
    for (const engine::Node* c : node.children()) children.push_back(c->name());
    // Each inner list is a pair that starts with a string, which makes the json library build an
    // object here and not an array.
    return {
        {"name", node.name()},
        {"path", engine::addressOf(node)},
        {"tag", node.tag()},
        {"active", node.active()},
        {"activeInTree", node.activeInTree()},
        {"worldPos", vec(node.position())},
        {"localPos", vec(node.localPosition())},
        {"worldRot", vec(node.rotation())},
        {"localRot", vec(node.localRotation())},
        {"scale", vec(node.localScale())},
        {"children", children},
    };
}

json describeComponent(engine::Component& component) {
    json out = json::object();
    component.describe(out);
    if (auto* script = dynamic_cast<engine::Behaviour*>(&component)) {
        json fields = fieldsOf(*script);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.key() != "type" && it.key() != "enabled") out[it.key()] = it.value();
    }
    // Written last, so that a value describe() left under either key is replaced.
    out["type"] = component.typeName();
    out["enabled"] = component.enabled();
    return out;
}

json describeComponents(const engine::Node& node) {
    json list = json::array();
    for (const auto& c : node.components())
        if (!c->destroyPending()) list.push_back(describeComponent(*c));
    return list;
}

}  // namespace app::automation

/*
 * Turns the local size and offset into a world rectangle for the contact code, and writes both
 * fields out as JSON.
 */
#include "engine/physics/box_trigger.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/physics/trigger_shape.h"

namespace engine {

bool BoxTrigger::worldShape(TriggerShape& out) const {
    const Node& n = node();
    Vec3 scale = n.lossyScale();
    // These are half extents: size 2 under scale -3 gives 3, with fabs keeping a mirrored node's
    // box positive.
    return out.setBox(n.worldMatrix().apply(offset), 0.5f * std::fabs(size.x * scale.x),
                      0.5f * std::fabs(size.y * scale.y), n.rotation().z);
}

void BoxTrigger::describe(nlohmann::json& out) const {
    out["size"] = {size.x, size.y};
    out["offset"] = {offset.x, offset.y};
}

}  // namespace engine

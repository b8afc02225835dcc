/*
 * Turns the local radius and offset into a world circle for the contact code, and writes both
 * fields out as JSON.
 */
#include "engine/physics/circle_trigger.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/physics/trigger_shape.h"

namespace engine {

bool CircleTrigger::worldShape(TriggerShape& out) const {
    const Node& n = node();
    Vec3 scale = n.lossyScale();
    // Scale (-2, 1) gives 2, so a radius of 0.5 becomes 1 in the world.
    float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    return out.setCircle(n.worldMatrix().apply(offset), std::fabs(radius) * grow);
}

void CircleTrigger::describe(nlohmann::json& out) const {
    out["radius"] = radius;
    out["offset"] = {offset.x, offset.y};
}

}  // namespace engine

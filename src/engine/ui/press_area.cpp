/*
 * Works out the press box in world units from the node's scale and tests points against it, edges
 * included.
 */
#include "engine/ui/press_area.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/physics/trigger.h"

namespace engine {

void PressArea::describe(nlohmann::json& out) const { out["size"] = {size.x, size.y}; }

Vec2 PressArea::halfExtents() const {
    // A mirrored node has a negative scale; the absolute value keeps the extents usable, so size 2
    // at scale -3 gives 3.
    Vec3 s = node().lossyScale();
    return {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
}

bool PressArea::takes(Vec2 p) const {
    const Node& n = node();
    const Trigger* own = n.get<Trigger>();
    if (!isActiveAndEnabled() || !own || !own->isActiveAndEnabled()) return false;
    Vec2 c = n.position().xy(), h = halfExtents();
    return std::fabs(p.x - c.x) <= h.x && std::fabs(p.y - c.y) <= h.y;
}

}  // namespace engine

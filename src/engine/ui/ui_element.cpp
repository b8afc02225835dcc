/*
 * Derives an element's rectangle from its node's position and scale; edges count as inside.
 */
#include "engine/ui/ui_element.h"

#include <cmath>

#include "engine/core/node.h"

namespace engine {

Vec2 UiElement::centre() const { return node().position().xy(); }

Vec2 UiElement::halfExtents() const {
    Vec3 s = node().lossyScale();
    // Without fabs a mirrored (negative) scale would make contains reject every point.
    return {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
}

bool UiElement::contains(Vec2 p) const {
    Vec2 c = centre(), h = halfExtents();
    return std::fabs(p.x - c.x) <= h.x && std::fabs(p.y - c.y) <= h.y;
}

}  // namespace engine

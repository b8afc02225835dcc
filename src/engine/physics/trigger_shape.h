// The Box2D form of a trigger in world space, private to the physics folder (Box2D stays
// behind the engine's own types). Polygons get no skin radius: a trigger's edge is the
// drawn edge, so overlap and point tests agree exactly.
#pragma once

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

struct TriggerShape {
    b2Transform xf;
    b2PolygonShape box;
    b2CircleShape circle;
    bool isBox = false;

    // Centre `c`, half extents (hx, hy), turned by `degrees`; false when it has no area.
    bool setBox(Vec2 c, float hx, float hy, float degrees);
    // Centre `c`, radius `r`; false when it has no area.
    bool setCircle(Vec2 c, float r);

    const b2Shape& shape() const { return isBox ? static_cast<const b2Shape&>(box) : circle; }
    b2AABB aabb() const;
    bool contains(Vec2 point) const;
    bool overlaps(const TriggerShape& other) const;
};

}  // namespace engine

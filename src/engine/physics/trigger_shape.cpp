#include "engine/physics/trigger_shape.h"

#include <cmath>

namespace engine {

namespace {
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

bool TriggerShape::setBox(Vec2 c, float hx, float hy, float degrees) {
    if (!finite(c) || !std::isfinite(degrees) || !(hx > 0 && hy > 0) || !std::isfinite(hx) || !std::isfinite(hy))
        return false;
    isBox = true;
    box.SetAsBox(hx, hy);
    box.m_radius = 0;
    xf.Set(b2Vec2(c.x, c.y), degrees * kDegToRad);
    return true;
}

bool TriggerShape::setCircle(Vec2 c, float r) {
    if (!finite(c) || !(r > 0) || !std::isfinite(r)) return false;
    isBox = false;
    circle.m_p.SetZero();
    circle.m_radius = r;
    xf.Set(b2Vec2(c.x, c.y), 0);
    return true;
}

b2AABB TriggerShape::aabb() const {
    b2AABB out;
    shape().ComputeAABB(&out, xf, 0);
    return out;
}

bool TriggerShape::contains(Vec2 point) const { return shape().TestPoint(xf, b2Vec2(point.x, point.y)); }

bool TriggerShape::overlaps(const TriggerShape& other) const {
    return b2TestOverlap(&shape(), 0, &other.shape(), 0, xf, other.xf);
}

}  // namespace engine

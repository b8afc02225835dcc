#include "engine/physics/trigger_shape.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D's distance routine is exact to a few rounding steps for a circle against a circle
// or a box, so a pair farther than this (relative to its size and place) from touching
// gets the same answer from plain geometry; only nearly touching pairs need the routine.
constexpr float kClearly = 1e-4f;

// True or false for a pair with a circle that is clearly apart or clearly overlapping.
std::optional<bool> clearly(const TriggerShape& a, const TriggerShape& b) {
    if (a.isBox && b.isBox) return std::nullopt;
    const TriggerShape& c = a.isBox ? b : a;  // a circle
    const TriggerShape& o = a.isBox ? a : b;  // the other one
    b2Vec2 d = c.xf.p - o.xf.p;
    float gap, size;
    if (o.isBox) {
        b2Vec2 local = b2MulT(o.xf.q, d);
        b2Vec2 half = o.box.m_vertices[2];  // SetAsBox puts the corner (hx, hy) there
        gap = b2Vec2(std::max(std::fabs(local.x) - half.x, 0.0f), std::max(std::fabs(local.y) - half.y, 0.0f)).Length();
        size = half.x + half.y;
    } else {
        gap = d.Length() - o.circle.m_radius;
        size = o.circle.m_radius;
    }
    gap -= c.circle.m_radius;
    float margin = kClearly * (1.0f + size + c.circle.m_radius + std::fabs(c.xf.p.x) + std::fabs(c.xf.p.y) +
                               std::fabs(o.xf.p.x) + std::fabs(o.xf.p.y));
    if (gap > margin) return false;
    if (gap < -margin) return true;
    return std::nullopt;  // within a hair of touching, or not a number
}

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
    if (std::optional<bool> sure = clearly(*this, other)) return *sure;
    return b2TestOverlap(&shape(), 0, &other.shape(), 0, xf, other.xf);
}

}  // namespace engine

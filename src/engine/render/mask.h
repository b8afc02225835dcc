// A sprite mask: a circle or a picture's shape at its node's transform. A mask applies
// to the masked sprites whose sorting order lies in [minOrder, maxOrder], so the foam's
// coverage points reveal the foam and not the water drops next to it.
#pragma once

#include <climits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Mask : public Component {
public:
    enum class Shape { Circle, Picture };
    Shape shape = Shape::Circle;
    float radius = 0.5f;       // circle, world units at scale 1
    std::string picture;       // picture shape: its alpha is the mask
    Vec2 size{1, 1};
    int minOrder = INT_MIN, maxOrder = INT_MAX;

    bool appliesTo(int sortingOrder) const { return sortingOrder >= minOrder && sortingOrder <= maxOrder; }

    const char* typeName() const override { return "Mask"; }
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine

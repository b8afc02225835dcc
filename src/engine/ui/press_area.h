// A press-only box: a larger place where a finger reaches this object than its trigger's
// own shape, for thin tools whose trigger is also what they touch their target with.
// It takes no part in contacts and counts only while the object's trigger is enabled, so
// a tool is pressable exactly when it was before, just easier to hit. `size` is in local
// units, centred on the node, stretched by its world scale and not turned with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PressArea : public Component {
public:
    Vec2 size{1, 1};

    const char* typeName() const override { return "PressArea"; }
    void describe(nlohmann::json& out) const override;
    // Half extents in world units (scale applied).
    Vec2 halfExtents() const;
    // True when a press at `worldPoint` lands here and the object's trigger is on.
    bool takes(Vec2 worldPoint) const;
};

}  // namespace engine

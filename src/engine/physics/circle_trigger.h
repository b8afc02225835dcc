// A round trigger: `radius` in local units, centred on `offset`. A circle stays a
// circle under non-uniform scale: it grows by the larger of the |x| and |y| world scales.
#pragma once

#include "engine/physics/trigger.h"

namespace engine {

class CircleTrigger : public Trigger {
public:
    float radius = 0.5f;

    const char* typeName() const override { return "CircleTrigger"; }
    void describe(nlohmann::json& out) const override;

private:
    bool worldShape(TriggerShape& out) const override;
    Vec2 extent() const override { return {radius, 0}; }
};

}  // namespace engine

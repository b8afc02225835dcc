// A rectangular trigger: `size` in local units, centred on `offset`, turned with the
// node's z rotation and stretched by its world (lossy) scale.
#pragma once

#include "engine/physics/trigger.h"

namespace engine {

class BoxTrigger : public Trigger {
public:
    Vec2 size{1, 1};

    const char* typeName() const override { return "BoxTrigger"; }
    void describe(nlohmann::json& out) const override;

private:
    bool worldShape(TriggerShape& out) const override;
    Vec2 extent() const override { return size; }
};

}  // namespace engine

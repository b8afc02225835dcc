// A trigger collider: a box or circle that follows its node's world transform and
// reports overlaps with other triggers as contact events. Triggers register with the
// World's ContactTracker when attached; the tracker reads their shape every physics step.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Body;
struct TriggerShape;

class Trigger : public Component {
public:
    // Centre of the shape in the node's local space.
    Vec2 offset{};

    // The Body on this node or on its nearest ancestor; null when there is none.
    // A pair of triggers is tracked only when at least one of them has a body.
    Body* body() const;

protected:
    void attached() override;
    void detached() override;
    void becameInactive() override;

private:
    friend class ContactTracker;
    friend class TriggerProxies;
    // The shape in world space; false when it covers no area (zero size or scale,
    // non-finite numbers), and such a trigger touches nothing.
    virtual bool worldShape(TriggerShape& out) const = 0;
    // The shape's own size fields, so that the tracker notices when a script changes them.
    virtual Vec2 extent() const = 0;

    int32_t slot_ = -1;      // index in the tracker's list while registered
    uint32_t epoch_ = 0;     // counts deactivations: a trigger back from one enters afresh
};

}  // namespace engine

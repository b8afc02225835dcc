#include "engine/physics/trigger.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

Body* Trigger::body() const {
    for (const Node* n = &node(); n; n = n->parent())
        if (Body* b = n->get<Body>()) return b;
    return nullptr;
}

void Trigger::attached() { world().contacts().add(*this); }
void Trigger::detached() { world().contacts().remove(*this); }

// Disabled, deactivated or destroyed: whatever it touched before is over, even if it is
// enabled again before the next physics step.
void Trigger::becameInactive() { ++epoch_; }

}  // namespace engine

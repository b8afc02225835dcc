#include "engine/physics/body.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

// Which body owns a trigger depends on every Body in its ancestry, so adding or removing
// one makes the tracker look again.
void Body::attached() { world().contacts().bodiesChanged(); }
void Body::detached() { world().contacts().bodiesChanged(); }

void Body::describe(nlohmann::json& out) const { out["gravityScale"] = gravityScale; }

}  // namespace engine

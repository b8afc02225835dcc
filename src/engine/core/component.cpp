/*
 * Tells the World when a component's enabled flag really changes, and works out on request whether
 * the component is active.
 */
#include "engine/core/component.h"

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {

World& Component::world() const { return node_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment there is no World to tell, so only the flag is stored.
    if (node_) node_->world().refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInTree() && !node_->destroyPending();
}

void Component::describe(nlohmann::json&) const {}

}  // namespace engine

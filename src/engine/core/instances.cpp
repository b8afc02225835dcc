/*
 * Looks entries up by the type they were registered under and removes them by their owner's
 * address.
 */
#include "engine/core/instances.h"

#include <algorithm>

namespace engine {

void Instances::forget(const Behaviour& script) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == &script; }),
                   entries_.end());
}

// The result points into entries_, so adding or forgetting an entry can invalidate it.
Instances::Entry* Instances::find(std::type_index type) {
    for (Entry& e : entries_)
        if (e.type == type) return &e;
    return nullptr;
}

const Instances::Entry* Instances::find(std::type_index type) const {
    for (const Entry& e : entries_)
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace engine

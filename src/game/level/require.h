// Looking up the parts a script expects on a scene object. A missing part is a fault
// of the scene: it throws SceneFault naming the object and the part, which the engine
// reports and which skips the rest of the operation.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"

namespace game {

template <class T>
T& require(const engine::Node& node) {
    if (T* part = node.get<T>()) return *part;
    throw engine::SceneFault(node.path() + " has no " + T().typeName());
}

}  // namespace game

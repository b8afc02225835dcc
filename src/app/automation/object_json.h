// What `get` reports of an object: its name, tag, activation and transform, its
// children's names, and each component's observable state (the component's own
// describe(), its enabled flag and, for scripts, their fields).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/node.h"

namespace app::automation {

// {"name", "path", "tag", "active", "activeInTree", "worldPos", "localPos", "worldRot",
//  "localRot", "scale", "children"}
nlohmann::json describeObject(const engine::Node& node);

// {"type": T, "enabled": bool, ...describe(), ...the script's fields}. A field whose name
// is "type" or "enabled" is left out here (the `fields` command has it).
nlohmann::json describeComponent(engine::Component& component);

// One entry per component, in the order they were added.
nlohmann::json describeComponents(const engine::Node& node);

}  // namespace app::automation

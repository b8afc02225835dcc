// The advertising controller's object, carried by every scene that can be the first one
// (through the scene frame), so that starting the game anywhere brings it up once: the
// first copy survives loads and the copies built with later scenes remove themselves.
#pragma once

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

inline constexpr const char* kAdControllerName = "AdController";

// Builds the controller's object as a root of the scene being built and returns it.
engine::Node& addAdController(engine::World& world);

}  // namespace content

// Every scene of the game, registered by name.
#pragma once

#include "engine/scene/scene_registry.h"

namespace content {

inline constexpr const char* kFirstScene = "MainScene";

void registerScenes(engine::SceneRegistry& registry);

}  // namespace content

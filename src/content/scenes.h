// Every scene of the game, registered by name.
#pragma once

#include "engine/scene/scene_registry.h"
#include "engine/storage/settings.h"

namespace content {

inline constexpr const char* kFirstScene = "MainScene";

void registerScenes(engine::SceneRegistry& registry);

// Declares the settings the game's layers read (before the settings file is loaded).
void declareSettings(engine::Settings& settings);

}  // namespace content

// The album's camera button with its message line and its "the album is full" box, for
// the level-up panel and the free-play areas' next buttons.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/screen_anchor.h"

namespace content {

// Object names, stable for tests and the autoplay bot.
inline constexpr const char* kAlbumCameraName = "AlbumCamera";  // carries the script
inline constexpr const char* kCameraButtonName = "CameraButton";
inline constexpr const char* kAlbumFullBoxName = "AlbumFullBox";
inline constexpr const char* kMakeRoomName = "MakeRoomButton";
inline constexpr const char* kKeepAllName = "KeepAllButton";

// Builds the camera under `parent`, its button at `at` (world), its message line along
// the bottom of the screen and its box in the middle, wherever the parent is. A button in
// a corner of the screen keeps to that edge (`edge`); one on a panel stays on the panel.
engine::Node& addAlbumCamera(engine::World& w, engine::Node& parent, engine::Vec3 at, float side = 2.1f,
                             std::optional<engine::ScreenAnchor::Edge> edge = std::nullopt);

}  // namespace content

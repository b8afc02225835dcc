// The home button of every level and its "Go back to the menu?" box. The button sits in
// the top left corner, below the banner's strip and beside the progress bar, where no
// tool passes and no styling, nails or dress-up board reaches.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

// Object names, stable for tests and the autoplay bot.
inline constexpr const char* kLevelHomeName = "LevelHome";    // root, carries the script
inline constexpr const char* kHomeButtonName = "HomeButton";  // child of the root
inline constexpr const char* kHomeBoxName = "HomeBox";        // child of the root, inactive
inline constexpr const char* kHomeYesName = "YesButton";      // in the box
inline constexpr const char* kHomeNoName = "NoButton";        // in the box

// Where the button is and how big (world units): tests check it against tool paths.
inline constexpr engine::Vec3 kHomeButtonAt{-4.75f, 7.3f, 0};
inline constexpr engine::Vec2 kHomeButtonSize{1.5f, 1.5f};

engine::Node& addLevelHome(engine::World& world);

}  // namespace content

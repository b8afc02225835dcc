// What every level scene carries: the scene frame, the backdrop, the girl, the level
// controller `level3` with its sounds and bursts, the sound library, the progress bar,
// the highlight rays, the hand indicator, the finger effect, the head collider and the
// level-up panel with its replay, next and selection buttons. addLevelKit builds them
// and sets the controller's core fields, as a level designer would.
#pragma once

#include <functional>
#include <string>

#include "content/common/sorting_order.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace game {
class level3;
}

namespace content {

struct LevelLayout {
    std::string backdrop = "spa_room";
    engine::Vec3 girlAt{0, 2.2f, 0};    // her face's middle, world
    float girlScale = 1.3f;
    engine::Vec3 headAt{0, 3.8f, 0};    // the head collider's centre, world
    engine::Vec2 headSize{5.4f, 6.4f};  // and its size
    engine::Vec3 barAt{0, 7.7f, 0};     // the progress bar, below the banner
    std::string nextLevel;              // the scene the panel's next button loads
    // The level-up card: its middle and its size (1 is the card's full size), chosen so
    // that it leaves the finished look in view; and the album's camera beside it.
    engine::Vec3 levelUpAt{0, -4.4f, 0};
    float levelUpScale = 0.78f;
    engine::Vec3 levelUpCameraAt{4.55f, -7.7f, 0};
};

struct LevelKit {
    engine::Node& controller;  // "LevelController": carries level3, holds its sounds
    game::level3& level;
    engine::Node& girl;
};

// Builds the kit, then the scene's own stage objects (`stages`), then the level-up
// panel, which is drawn over everything built before it.
LevelKit addLevelKit(engine::World& w, const LevelLayout& layout, const std::function<void(LevelKit&)>& stages = {});

// Object names, stable for tests and the autoplay bot.
inline constexpr const char* kControllerName = "LevelController";
inline constexpr const char* kLevelUpName = "levelUp";
inline constexpr const char* kReplayName = "replay";
inline constexpr const char* kNextName = "next";
inline constexpr const char* kSelectionName = "selection";

}  // namespace content

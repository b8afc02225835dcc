// Marks its scene as a menu. With the families ad profile the banner shows on menus
// only, so the ad controller asks the scene, not a list of scene names.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace game {

class MenuScene : public engine::Behaviour {
public:
    const char* typeName() const override { return "MenuScene"; }

    // True when a live object of the loaded scene carries the mark.
    static bool shownIn(const engine::World& world);
};

}  // namespace game

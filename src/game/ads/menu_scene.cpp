/*
 * Walks the world's scripts and stops at the first one that carries the mark.
 */
#include "game/ads/menu_scene.h"

namespace game {

bool MenuScene::shownIn(const engine::World& world) {
    for (engine::Behaviour* script : world.behaviours())
        if (dynamic_cast<MenuScene*>(script)) return true;
    return false;
}

}  // namespace game

#include "game/stages/level3.h"

#include "engine/core/world.h"

namespace game {

// Registered at creation, so every other script of the scene finds the controller
// from its first frame on; a new level scene replaces it before its own first frame.
void level3::onCreate() {
    instance = this;
    LevelParts::onCreate();
}

// The static outlives scenes and worlds: it must never point at a controller gone.
level3::~level3() {
    if (instance == this) instance = nullptr;
}

}  // namespace game

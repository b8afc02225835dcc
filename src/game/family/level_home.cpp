/*
 * Asks before leaving a level; the pointer lets go before the box shows, and `box` must be set,
 * since Open() and No() use it unchecked.
 */
#include "game/family/level_home.h"

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/ui/pointer_router.h"

namespace game {

void LevelHome::Open() {
    world().pointer().releasePressed();
    box->setActive(true);
}

void LevelHome::Yes() { world().loadScene("levelSelection"); }

void LevelHome::No() { box->setActive(false); }

void LevelHome::fields(engine::FieldVisitor& v) { v("box", box); }

}  // namespace game

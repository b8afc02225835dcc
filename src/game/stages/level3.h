// The level controller: one script for every level scene. The game sees one class,
// `level3`; in the tree it is the core (level/level_core.h) plus one part per stage
// family, listed here. Adding a family is its folder under stages/ and its name in
// this list.
#pragma once

#include "engine/core/world.h"
#include "game/level/level_parts.h"
#include "game/stages/nails/nail_stages.h"
#include "game/stages/spa/spa_stages.h"
#include "game/stages/styling/styling_stages.h"

namespace game {

class level3 : public LevelParts<SpaStages, StylingStages, NailStages> {
public:
    // The live controller of the level scene loaded in `world` (LevelCore::live).
    static level3* Instance(engine::World& world) { return dynamic_cast<level3*>(live(world)); }
    // The same in the program's one world, for callers outside the scripts (World::newest).
    static level3* Instance() {
        engine::World* world = engine::World::newest();
        return world ? Instance(*world) : nullptr;
    }

    const char* typeName() const override { return "level3"; }
};

}  // namespace game

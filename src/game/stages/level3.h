// The level controller: one script for every level scene. The game sees one class,
// `level3`; in the tree it is the core (level/level_core.h) plus one part per stage
// family, listed here. Adding a family is its folder under stages/ and its name in
// this list.
#pragma once

#include "game/level/level_parts.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

class level3 : public LevelParts<SpaStages> {
public:
    // The live controller of the loaded level scene, or null when none is alive.
    static level3* Instance() { return instance; }

    ~level3() override;
    const char* typeName() const override { return "level3"; }
    void onCreate() override;

private:
    static inline level3* instance = nullptr;
};

}  // namespace game

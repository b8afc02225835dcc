// The menu scenes: the main menu, the level and girl selections, the grown-ups' screen
// and the album.
#pragma once

#include "engine/core/world.h"

namespace content {

void buildMainScene(engine::World& w);
void buildLevelSelection(engine::World& w);
void buildGirlSelection(engine::World& w);
void buildConsentScene(engine::World& w);
void buildAlbum(engine::World& w);

}  // namespace content

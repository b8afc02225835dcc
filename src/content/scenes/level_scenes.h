// The level scenes: the hair spas "level1" and "level2", the make-up "level3", the
// dress-up "level4" and the hand spa "level5".
#pragma once

#include "engine/core/world.h"

namespace content {

void buildLevel1(engine::World& w);
void buildLevel2(engine::World& w);
void buildLevel3(engine::World& w);
void buildLevel4(engine::World& w);
void buildLevel5(engine::World& w);

}  // namespace content

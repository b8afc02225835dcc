// The make-up set of "level3": six item grids one after another (lips, eye shadow,
// blush, eyeliner, lenses, stickers and hair bands), each with its shades and a tick,
// the make-up layers on the girl's face with their coverage points, one brush per
// category beside her face, the selection ring and the sparkles, wired into the
// controller. The controller opens on grid 0 where it rests.
#pragma once

#include "content/common/level_kit.h"
#include "engine/core/world.h"

namespace content {

// The world position where the grid in view rests.
inline constexpr engine::Vec3 kMakeUpGridRest{0, -6.2f, 0};

void addMakeUp(engine::World& w, LevelKit& kit, const LevelLayout& layout);

}  // namespace content

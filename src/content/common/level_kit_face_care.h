// The face-care set: the tray with the tweezers and the nose strip, the stray eyebrow
// hairs with their coverage points, the blackheads on the nose, and the seven dress
// grids the strip's sequence opens, wired into the controller. No level plays it: a
// scene built with it starts `twizzerBlink` by name. The girl is placed as `layout` says.
#pragma once

#include "content/common/level_kit.h"
#include "engine/core/world.h"

namespace content {

// Where the tray rests (world); the strip waits on it at kStripX until the tray slides left.
inline constexpr engine::Vec3 kFaceCareTrayRest{0, -7.7f, 0};
inline constexpr float kStripX = 8.04f;
// Where the dress grid in view rests (world), once the tray has gone.
inline constexpr engine::Vec3 kFaceCareGridRest{0, -6.2f, 0};

void addFaceCare(engine::World& w, LevelKit& kit, const LevelLayout& layout);

}  // namespace content

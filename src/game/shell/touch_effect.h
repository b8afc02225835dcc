// The sparkle under the finger on the selection screens: in every frame in which the
// pointer goes down, the effect object moves to the pointer and plays its particles.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game {

// Stores the pointer's world position (z = 0) in `point` and plays `fingerEffect` there.
void playTouchEffect(engine::World& world, engine::Vec3& point, const engine::NodeRef& fingerEffect);

}  // namespace game

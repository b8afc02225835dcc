// The girl's own hand in the hand-spa level: her forearm reaches from her elbow onto the
// nail table, where the hand lies with five nails, washed first and then cut, filed and
// decorated. Her hanging forearm on that side is hidden while it does. The hand sits
// in a holder whose local poses the stages tween to (the spa's, the overview of all
// five nails, and one close-up per nail); this file knows where each pose puts it.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace game {
class level3;
}

namespace content::hand {

// The hand's poses, local to its holder, as the stages set them.
inline constexpr engine::Vec3 kSpaAt{-5.42f, -2.35f, 0};
inline constexpr float kSpaScale = 0.6f;
inline constexpr engine::Vec3 kOverviewAt{-5.53f, -3.78f, 0};
inline constexpr float kOverviewScale = 0.7f;

inline constexpr int kNails = 5;

// Where a point of the hand's picture (its own units, the palm's middle at the origin)
// is in the world, with the hand at local `at` and `scale` unturned.
engine::Vec3 worldPoint(engine::Vec2 handPoint, engine::Vec3 at, float scale);
// A nail's place on the hand's picture, little finger (0) to thumb (4).
engine::Vec2 nailPoint(int n);

// The nail table, the hand with its nails and forearm, the holder and the close-up
// poses (handPos, handScale, handRot); returns the hand.
engine::Node& addHand(engine::World& w, game::level3& level, engine::Node& girl);

// Coverage points on the back of the hand and the fingers, in the hand's units.
const std::vector<engine::Vec2>& washPoints();

}  // namespace content::hand

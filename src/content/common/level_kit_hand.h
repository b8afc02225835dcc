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

// A close-up brings its nail here, this big and upright, above the board and the tools.
inline constexpr engine::Vec3 kCloseUpNail{0, 0.6f, 0};
inline constexpr float kCloseUpScale = 2.4f;
// A nail's size on the hand; its layers, kit and pieces are drawn this size.
inline constexpr engine::Vec2 kNailSize{0.56f, 0.62f};

// The sorting orders of nail n's layers drawn through masks (the form, the mixture and
// the polish reveal): each its own, so only its own points act on it. The foam layers
// keep theirs below. The shape target lies under the mixture brushed over it, the
// shadow target over it; stickers over the polish.
constexpr int formOrder(int n) { return 32 + n; }
constexpr int mixtureOrder(int n) { return 37 + n; }
constexpr int revealOrder(int n) { return 42 + n; }
inline constexpr int kShapeTargetOrder = 29;
inline constexpr int kShadowTargetOrder = 42;
inline constexpr int kStickerOrder = 47;

// Where a point of the hand's picture (its own units, the palm's middle at the origin)
// is in the world, with the hand at local `at` and `scale` unturned.
engine::Vec3 worldPoint(engine::Vec2 handPoint, engine::Vec3 at, float scale);
// A nail's place on the hand's picture, little finger (0) to thumb (4).
engine::Vec2 nailPoint(int n);
// Nail n's finger on the hand's picture, from the tip to where it joins the palm: its
// middle, size and turn (degrees) in the hand's units.
struct FingerBox {
    engine::Vec2 centre, size;
    float turn = 0;
};
FingerBox fingerBox(int n);

// The nail table, the hand with its nails and forearm, the holder and the close-up
// poses (handPos, handScale, handRot); returns the hand.
engine::Node& addHand(engine::World& w, game::level3& level, engine::Node& girl);

// Coverage points on the back of the hand and the fingers, in the hand's units.
const std::vector<engine::Vec2>& washPoints();

}  // namespace content::hand

// Where the nail-art tools and pieces go. The tools move in their parents' space, so the
// scene places each parent to land these by the chosen nail or out of view; the used
// pieces fly to two spots in the world, the last being the dish they rest in.
#pragma once

#include "engine/core/math.h"

namespace game::nails {

// Local: a piece appears at kPieceStart and slides to kPieceReady to be picked up.
inline constexpr engine::Vec3 kPieceStart{0.8f, 4.96f, 0};
inline constexpr engine::Vec3 kPieceReady{-5.51f, 4.0f, 0};
// World: a placed piece flies off past the left edge, then back into its dish.
inline constexpr engine::Vec3 kPieceAway{-5.81f, 4.06f, 0};
inline constexpr engine::Vec3 kPieceRest{0.8f, 4.96f, 0};

// Local: where the mixture brush, the form filer and the polish brush wait by the nail,
// and where each goes when its stage is done.
inline constexpr engine::Vec3 kMixtureBrushReady{-5.99f, 3.45f, 0};
inline constexpr engine::Vec3 kMixtureBrushAway{15.99f, 3.45f, 0};
inline constexpr engine::Vec3 kFormFilerReady{-4.75f, 3.92f, 0};
inline constexpr engine::Vec3 kFormFilerAway{0.5f, 3.92f, 0};
inline constexpr engine::Vec3 kPolishBrushReady{-5.74f, 3.62f, 0};
inline constexpr engine::Vec3 kPolishBrushAway{-12.61f, 1.65f, 0};
// Where the tick and a design park the polish brush, out of view.
inline constexpr engine::Vec3 kPolishBrushParked{-10, -5, 0};

}  // namespace game::nails

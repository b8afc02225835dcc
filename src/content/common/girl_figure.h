// The chosen girl, as every level scene shows her: seventeen body-part sprites dressed
// by girlManager in the look stored under "girlSelected", eyes that follow the finger
// (EyeMovement) and a blink (EyeClose). The girls are the rows of the girls' table
// (girls.h), so a new girl is one more row and every array girlManager reads stays the
// same length.
#pragma once

#include <string>

#include "content/common/sorting_order.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

// Geometry at scale 1, in the figure's local units: the origin is the middle of her
// face (face about 3.2 wide), hair reaches up to y = +3, her feet are near y = -10.5,
// arms and wings spread to about x = ±3.
//
// Children of the returned root "girl" (names equal girlManager's fields): body, face,
// eyeBlink, eyeBlink2, hairG, lips, lensG, wing1, wing2, dressG, rightArm1, rightArm2,
// leftArm1, leftArm2, rightLeg1, rightLeg2, leftLeg1, plus the pupils "eyeLeft" and
// "eyeRight" (EyeMovement). eyeBlink is the blink's closed-eye overlay; eyeBlink2 is
// the same picture, inactive, for the level controller to show during care stages.
//
// Sprites use sorting orders kGirlFirstOrder..kGirlLastOrder (sorting_order.h); draw
// tools, foam and ornaments above kGirlLastOrder to show them over her.

// Where worn pieces sit on her, in the same units: the same for every girl, because every
// girl shares the figure's shapes. What differs per girl (the top of her hair, whether her
// hair hides her ears) is her row of the girls' table (girls.h).
namespace figure {
inline constexpr engine::Vec2 kEyes{0, 0.05f};       // the middle between her eyes
inline constexpr float kEyeX = 0.62f;                 // each eye this far from the middle
inline constexpr engine::Vec2 kEarLobe{1.36f, -0.2f}; // her right lobe mirrored (x = ±)
inline constexpr engine::Vec2 kNeck{0, -2.0f};        // under her chin
inline constexpr engine::Vec2 kNeckBase{0, -2.55f};   // where her dress's neckline meets it
inline constexpr engine::Vec2 kWrist{-1.17f, -6.1f};  // her right wrist (the left of the screen)
inline constexpr float kFootX = 0.5f;                 // each foot this far from the middle
inline constexpr float kSoleY = -10.88f;              // the bottom of her feet
inline constexpr engine::Vec2 kDress{0, -5.0f};       // the middle of her dress
inline constexpr engine::Vec2 kDressSize{3.6f, 5.0f};
}  // namespace figure

// Builds the girl under `parent` (a root when null) at local `position`, uniformly
// scaled by `scale`, and returns her root node "girl" (girlManager and EyeClose on it).
engine::Node& addGirl(engine::World& world, engine::Node* parent, engine::Vec3 position, float scale);

// Hides her legs for a level whose tool tray (or make-up panel) covers her from the hem
// down, so nothing of her carries on below it.
void seatBehindTray(engine::Node& girl);

// Her head as UI pictures (hair, face, eyes, lips) under `parent`, for the girl
// selection's buttons: centred on `position`, `scale` times her size in a level.
engine::Node& addGirlPortrait(engine::World& world, engine::Node* parent, int girl, engine::Vec3 position,
                              float scale);

// The picture of one part of girl `girl` (0-based), e.g. girlPicture(1, "hair") is
// "girl2_hair"; used for the selection screen's portraits too.
std::string girlPicture(int girl, const char* part);

// The girl stored under "girlSelected" (0-based); the first girl when the stored number
// names none, so a stale or edited preference still dresses a level.
int chosenGirl(engine::World& world);

}  // namespace content

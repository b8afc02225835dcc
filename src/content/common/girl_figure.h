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

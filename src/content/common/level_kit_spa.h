// The washing set of the spa levels: the tool tray with the washing tools, the two foam
// layers with their coverage points, the water drops, the bubbles and the water and
// drop sounds, wired into the controller. The hair spa ("level1", "level2") works on
// the girl's hair and opens with the shampoo; the hand spa ("level5") lays her hand on
// a table and opens with the soap.
#pragma once

#include "content/common/girls.h"
#include "content/common/level_kit.h"
#include "engine/core/world.h"
#include "engine/render/mask.h"

namespace content {

// Where the tray rests and how far right it waits before the level opens.
inline constexpr engine::Vec3 kTrayRest{0, -7.7f, 0};
inline constexpr float kTrayEnterFrom = 12;

// Tray-local homes of the washing tools. The first four are in view when the tray rests
// at 0; the foam brush comes into view when the tray slides to -6.55.
inline constexpr float kFirstToolX = -4.1f;
inline constexpr float kShowerX = -1.4f;
inline constexpr float kTowelX = 1.35f;
inline constexpr float kSpongeX = 4.1f;
inline constexpr float kFoamBrushX = 8.6f;
// The hand spa's tray is shorter: its brush is in view from the start, at the right.
inline constexpr float kHandFoamBrushX = 4.4f;

// The chosen girl's hair fit (girls.h): where the care pieces go on her hair.
const HairFit& chosenHair(engine::World& w);

// A mask of her hair's shape, for the masked sprites drawn at sorting orders
// [minOrder, maxOrder]: they show on her hair only.
engine::Mask& addHairMask(engine::World& w, const LevelLayout& layout, std::string name, int minOrder,
                          int maxOrder);

// The plans of the two washing chains, which addHairSpa and addHandSpa fill in: the
// hair spa opens with the shampoo, rinses into the dryer after the foam brush, and its
// foam brush rests in a holder; the hand spa opens with the soap and ends after its
// second towel unless the nails follow (addNailCare).
void planHairSpa(game::level3& level);
void planHandSpa(game::level3& level);

// The hair spa for a girl placed as `layout` says; returns group1.
engine::Node& addHairSpa(engine::World& w, game::level3& level, const LevelLayout& layout);
// The hand spa: the girl's hand on the nail table (level_kit_hand.h), with a towel
// under it while it is washed; returns group1.
engine::Node& addHandSpa(engine::World& w, game::level3& level, engine::Node& girl);

}  // namespace content

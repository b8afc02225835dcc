// The hair spa after the washing, as a level designer lays it out: the dryer with its
// spinning air, the oil bottle with the oil layer and drops, the spa background and
// hair, the styling hair and the styling table with its first page and arrows (both
// hair spas); the scissors with the hair ends, the comb with the tangles and the
// damaged hair ("level2"); the steamer over the head ("level1"). The tools join the
// washing tray group1 (level_kit_spa.h), at homes that come into view as it slides.
#pragma once

#include "content/common/level_kit.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

// Tray-local homes. The dryer and the oil are in view when the tray rests at -6.55 (the
// dryer's and, in "level1", the oil's stage); the oil, scissors and comb when it rests
// at -12.45 ("level2"). At -18.55 the styling page covers what is still in view.
inline constexpr float kDryerX = 6.6f;  // past the screen's edge while the tray rests at 0
inline constexpr float kOilX = 10.85f;
inline constexpr float kScissorX = 13.2f;
inline constexpr float kCombX = 15.5f;

// Where the styling table's page rests (world) when it is in view.
inline constexpr engine::Vec3 kStyleTableAt{0, -7.4f, 0};

// The plans these fill in. The hair care dries, oils and massages the hair, then opens
// the styling area; the haircut comes between the dryer and the oil and the oil heals
// the damaged hair; the steamer comes between the massage and the styling area.
void planHairCare(game::level3& level);
void planHaircut(game::level3& level);
void planSteamer(game::level3& level);

// What both hair spas share: the dryer, the oil, the spa look and the styling table.
void addHairCare(engine::World& w, game::level3& level, const LevelLayout& layout, engine::Node& tray);
// "level2": the scissors and the hair ends, the comb and the tangles, the damaged hair.
void addHaircut(engine::World& w, game::level3& level, const LevelLayout& layout, engine::Node& tray);
// "level1": the steamer, waiting above the screen until its stage brings it over the head.
void addSteamer(engine::World& w, game::level3& level, const LevelLayout& layout);

}  // namespace content

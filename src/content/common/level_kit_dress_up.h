// The dress-up set of "level4": the pieces in each slot's grid of the decoration board
// (picked up and dragged onto the girl through one proxy), the girl in a holder that
// frames her in full or close up, her eight slots on the figure's anchors, the pick-up
// sound and the level's own next and selection buttons. The next button (with the album's
// camera) waits until she wears a first piece, and a hand points at the first tab until
// a tab is tapped. The board must be built first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/common/level_kit.h"
#include "engine/core/world.h"

namespace content {

// The girl's face in her full view and in the close view (world), and her size in the
// full view; the holder is placed so that both of the controller's poses give these.
// In full she stands on the tab bar; close up, her cap stays under the banner and her
// watch above the tab bar.
inline constexpr engine::Vec3 kDressFullFace{0, 4.33f, 0};
inline constexpr engine::Vec3 kDressCloseFace{0, 4.14f, 0};
inline constexpr float kDressFullScale = 0.7f;

// The pieces of a slot's grid, for the board's panel of that slot (the same for every girl).
std::vector<std::string> dressUpPieces(std::string_view slot);

void addDressUp(engine::World& w, LevelKit& kit);

}  // namespace content

// The hair-styling area that ends both hair spas, as a level designer lays it out: the
// styling table's eight pages (eight styles, four curlers, the shine pair, the ornament
// button), the comb and the spray waiting left of the girl, the applied hair drawn only
// inside coverage points over her hair, a colour grid per style and the ornament grid
// sliding in on the right, the gloss and the ornament, and the area's own buttons that
// leave the level. Every picture is in the chosen girl's look.
#pragma once

#include "content/common/level_kit.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

// After addHairCare (the table's first page, its arrows and lowerStyle exist). Where the
// scene's styling plan says a curl leaves the applied hair at 0.78, the hair is built at
// that scale (drawn larger to match), so a curl changes nothing the child can see.
void addStyling(engine::World& w, game::level3& level, engine::Node& girl, const LevelLayout& layout);

}  // namespace content

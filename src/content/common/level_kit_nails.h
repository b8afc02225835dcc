// The nail stages of the hand-spa level: the two nail trays (cutter, filer) waiting out
// of view in group2, the three marker sets over the nails' overview places, the skip
// button, the nail board with its six tabs and sticker grids, the tick and the parked
// polish brush, wired into the controller. The hand itself is level_kit_hand.h's.
#pragma once

#include "engine/core/world.h"

namespace game {
class level3;
}

namespace content {

// The nails' plan, which addNailCare fills in: the five nails follow the hand spa.
void planNailCare(game::level3& level);
void addNailCare(engine::World& w, game::level3& level);

}  // namespace content

// A grid of the item-grid sequence: an item grid narrow enough to leave the view when
// its tick sends it 10 units right, with a tick on its lower edge. Every grid starts
// inactive: the first one of a sequence at `rest`, where the level's opening shows it,
// the others 20 units to its right.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace game {
class level3;
class StylingStages;
}

namespace content {

struct SequenceGrid {
    int number;                        // its index in DecoGrid
    engine::Vec3 rest;                 // where the grid in view rests (world)
    std::vector<std::string> items;    // item pictures
    std::string pictureName;           // the name of each button's child 0
    std::function<void(engine::Button&, int)> bind = {};
    const char* tick;                  // the tick's handler on level3
    // Called on the styling stages themselves (bindHandler), so no member pointer
    // crosses the controller's bases.
    void (game::StylingStages::*onTick)();
    bool atRest = false;               // grid 0 of a level that opens on it
};

engine::Node& addSequenceGrid(engine::World& w, game::level3& level, const SequenceGrid& def);

}  // namespace content

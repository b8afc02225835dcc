// The girls' table: one row per girl the selection offers, in the order of the
// selection's buttons, read from assets/art/girls/girls.json (built into the game; the
// art script that draws the girls reads the same file). A column the game needs is a
// field here, read in girls.cpp; the file may carry more columns than the game reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

struct GirlLook {
    std::string name;   // shown under her portrait
    engine::Colour skin;  // as her art paints her arms: the hand of the hand spa
    engine::Colour hair;  // as her art paints her hair: cut ends and tangles match it
};

const std::vector<GirlLook>& girlLooks();
inline int girlCount() { return int(girlLooks().size()); }

}  // namespace content

// The girls' table: one row per girl the selection offers, in the order of the
// selection's buttons, read from assets/art/girls/girls.json (built into the game; the
// art script that draws the girls, assets/art/girls/make_girls.py, reads the same file).
// A column the game needs is a field here, read in girls.cpp; the file may carry more
// columns than the game reads. Read by: girl_figure.cpp (her parts' pictures, one per
// girl), level_kit_spa.cpp and level_kit_hair_care.cpp (care pieces on her hair, her
// hair's colour), level_kit_hand.cpp (the hand spa's hand in her skin) and
// girl_selection_scene.cpp (a tile per girl, her name). A new girl is her row and her art.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

// Where the care pieces go on her hair, in her figure's units (girl_figure.h: the
// middle of her face is the origin, scale 1). The level scenes place foam, drops,
// tangles and ends from these, so every piece sits on her own hair style.
struct HairFit {
    engine::Vec2 low, high;            // the box her hair fills (bottom-left, top-right)
    // The coverage points, in this order: four on the crown, three on the fringe, then
    // her sides and lengths; oil drops and tangles sit on the crown's and the first sides'.
    std::vector<engine::Vec2> points;
};

struct GirlLook {
    std::string name;   // shown under her portrait
    engine::Colour skin;  // as her art paints her arms: the hand of the hand spa
    engine::Colour hair;  // as her art paints her hair: cut ends and tangles match it
    HairFit fit;          // its top is the top of her hair, where a hat sits
    bool earsHidden = false;  // her hair falls over her ears: earrings are worn over it
};

const std::vector<GirlLook>& girlLooks();
inline int girlCount() { return int(girlLooks().size()); }

}  // namespace content

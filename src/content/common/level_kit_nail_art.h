// Nail art on the hand-spa level's board: the designs of grid 0, the polish colours of
// grids 1 and 5 and the picture sets a design re-skins them with; on each nail the
// shaping kit (the form, the shape target, the mixture, the shadow target); the shape
// and shadow pieces with the dish they rest in; the mixture brush, the form filer and
// the polish brush, each waiting where its stage finds it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace game {
class level3;
}

namespace content::nail_art {

inline constexpr int kDesigns = 6;
inline constexpr int kColours = 6;  // colours per polish grid

// Grid 0: the finished nail of each design.
std::vector<std::string> designPictures();
// The polish colours in design d's nail shape: the creams of grid 1, or the glitters of grid 5.
std::vector<std::string> polishPictures(int design, bool glitter);

// The polish brush, parked and disarmed under its holder, set as level.brushNail.
void addPolishBrush(engine::World& w, game::level3& level);

// The rest, once the nails and the board are built.
void addNailArt(engine::World& w, game::level3& level);

}  // namespace content::nail_art

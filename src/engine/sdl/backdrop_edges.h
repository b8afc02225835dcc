// A backdrop reaching the output's edges: past the backdrop's own rectangle, its outermost
// rows and columns of pixels are drawn out to the edges (its corner pixels fill the
// corners), so the room's wall and floor carry on above, below and beside the play area.
#pragma once

#include <vector>

#include "engine/sdl/quad.h"

namespace engine::sdl {

// The quads (up to eight) that fill an output of `outputW` x `outputH` pixels around the
// unrotated backdrop quad `q`, whose picture has `pictureW` x `pictureH` pixels.
std::vector<Quad> backdropEdges(const Quad& q, int pictureW, int pictureH, float outputW, float outputH);

}  // namespace engine::sdl

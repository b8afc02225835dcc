// Draws a masked layer of one sprite straight onto the render target, with no texture in
// between: the target's alpha channel holds the layer's mask for the moment it is drawn.
// Composing a layer in a texture costs Mesa's software GL a pass of its own for each
// texture, which the screen then waits for (about half a millisecond each here, however
// small the layer); this way costs a few small draws in the screen's own pass. So a layer
// whose masks or sprite changed lately (a tool at work) is drawn in place, and one that
// has been still for a while is composed once and kept.
//
// The target's colour ends as if the layer had been composed: in each pixel the layer
// times the masks' union (or one minus it), laid over with premultiplied blending. Its
// alpha, inside the layer's region, ends opaque: the target must be opaque there before
// (the screen is: it is cleared opaque and everything on it blends over), and must have an
// alpha channel at all, which hasAlphaChannel() finds out.
#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/sdl/fill_meter.h"
#include "engine/sdl/quad.h"

namespace engine::sdl {

class InPlaceMask {
public:
    InPlaceMask(SDL_Renderer* renderer, FillMeter& meter);

    // Whether the current target keeps an alpha value written to it (a window's surface
    // may have none). Reads a pixel back, so call it once, at start; the pixel is left
    // opaque.
    bool hasAlphaChannel();
    // Draws `layer` inside `region` (which holds it, clipped to where it may show) where
    // `masks`' union lets it through. Leaves the clip rectangle at `region`.
    void draw(MaskMode mode, const Quad& layer, const std::vector<Quad>& masks, const SDL_Rect& region);

private:
    void setAlpha(const SDL_Rect& region, uint8_t alpha);
    // The masks' union (or its complement) into the target's alpha, colour untouched.
    void writeMask(MaskMode mode, const std::vector<Quad>& masks, const SDL_Rect& region);
    // Draws the quads with `blend` in place of their pictures' own blend modes.
    void drawWith(const Quad* quads, size_t count, SDL_BlendMode blend);

    SDL_Renderer* renderer_;
    FillMeter& meter_;
    SDL_BlendMode setAlpha_, addToUnion_, cutFromUnion_, timesLayerAlpha_, clearBehind_, addLayer_;
    std::vector<std::pair<SDL_Texture*, SDL_BlendMode>> kept_;  // drawWith's pictures and their own modes
};

}  // namespace engine::sdl

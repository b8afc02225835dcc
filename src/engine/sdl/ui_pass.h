// Draws the UI over the world in hierarchy order: Image pictures, Slider backgrounds with
// their fill revealed from the left by the value, Scrollbar tracks and handles, Label
// text, and everything under a ScrollView clipped to its viewport (nested views
// intersect). Buttons draw nothing themselves; their Images do. A dialog's shade (an
// Image that covers the screen) is drawn over the whole output, beyond the play column;
// an opaque one of a flat colour (a full-screen ad's surround) hides everything under it.
#pragma once

#include <SDL.h>

#include "engine/sdl/fill_meter.h"
#include "engine/sdl/quad.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/texture_cache.h"

namespace engine {
class World;
class Node;
}  // namespace engine

namespace engine::sdl {

class UiPass {
public:
    UiPass(SDL_Renderer* renderer, TextureCache& textures, TextCache& text, FillMeter& meter)
        : renderer_(renderer), textures_(textures), text_(text), meter_(meter) {}

    // `clip` is the play column, `whole` the output. With `from`, a root of the world,
    // the roots before it are left out (it hides them).
    void draw(World& world, const View& view, const SDL_Rect& clip, const SDL_Rect& whole,
              const Node* from = nullptr);
    // The last root whose own opaque, flat-coloured Image covers the output this frame:
    // nothing drawn before it shows. nullptr when there is none.
    const Node* coveringRoot(World& world, const View& view, const SDL_Rect& clip) const;

private:
    void drawNode(const Node& node, const View& view, const SDL_Rect& clip);
    void drawPicture(const std::string& picture, const Affine2& m, Vec2 size, Colour colour, const View& view);
    void setClip(const SDL_Rect& clip);

    SDL_Renderer* renderer_;
    QuadBatch* batch_ = nullptr;  // the batch of the draw in progress
    SDL_Rect whole_{};            // the output of the draw in progress
    TextureCache& textures_;
    TextCache& text_;
    FillMeter& meter_;
};

}  // namespace engine::sdl

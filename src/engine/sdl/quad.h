// One textured, tinted, rotated rectangle in output pixels: the unit every pass draws.
// Quads are plain values, so a masked layer can compare this frame's list with the last
// one and keep its composed picture when nothing moved. A QuadBatch sends consecutive
// quads of one texture (pictures share atlas pages) as one draw call: on a software GL
// the cost of a frame is mostly the number of draw calls.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/screen_mapping.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

class FillMeter;

struct Quad {
    SDL_Texture* texture = nullptr;
    SDL_FRect uv{0, 0, 1, 1};     // the picture's part of the texture, normalised
    SDL_FRect dst{};              // before rotation, output pixels
    double angle = 0;             // degrees, clockwise on screen (SDL's sense)
    bool flipX = false;
    SDL_Color tint{255, 255, 255, 255};
    bool pastColumn = false;      // drawn past the play column, unclipped
};

// Where world space lands in output pixels: the camera then the letter-box.
struct View {
    const Camera* camera = nullptr;
    ScreenMapping mapping;
    float pixelsPerUnit() const;           // output pixels per world unit
    Vec2 toOutput(Vec2 world) const;
};

// Every texture holds premultiplied colour (its colour times its alpha), so linear
// filtering never pulls a dark fringe in from transparent texels and a fading sprite
// keeps its hue. A tint is premultiplied the same way, and textures blend with this.
SDL_Color tintOf(Colour c);
SDL_BlendMode premultipliedBlend();
// `count` RGBA pixels, their colour multiplied by their alpha in place.
void premultiply(uint8_t* rgba, size_t count);

// A rectangle of `size` world units centred on the origin of `m` (a node's world
// matrix), rotated, scaled and mirrored as `m` says; `flipX` mirrors the picture too.
Quad quadFor(const View& view, const Affine2& m, Vec2 size, SDL_Texture* texture, SDL_FRect uv, Colour colour,
             bool flipX);

// The quad's axis-aligned bounds in output pixels, rotation included.
SDL_FRect boundsOf(const Quad& q);

// Collects quads and draws each run that shares a texture with one SDL_RenderGeometry.
// Flush before changing the target, the clip rectangle or anything else the draws use.
// With a meter, each quad's pixels count into its current pass as it is added.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer, FillMeter* meter = nullptr) : renderer_(renderer), meter_(meter) {}
    ~QuadBatch() { flush(); }
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void add(const Quad& q);
    void flush();

private:
    SDL_Renderer* renderer_;
    FillMeter* meter_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl

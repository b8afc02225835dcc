/*
 * Turns world matrices into rectangles in output pixels, and those into triangles for SDL. quadFor
 * places and tints a quad, and QuadBatch gathers its corners until the texture changes or flush is
 * called, so quads are drawn in the order they were added. Colours are premultiplied throughout,
 * and the blend mode relies on that.
 */
#include "engine/sdl/quad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/sdl/fill_meter.h"

namespace engine::sdl {

float View::pixelsPerUnit() const { return camera->pixelsPerUnit() * mapping.scale; }

Vec2 View::toOutput(Vec2 world) const { return mapping.toOutput(camera->worldToScreen({world.x, world.y, 0})); }

SDL_Color tintOf(Colour c) {
    // Adding 0.5 rounds to nearest: red 1 at alpha 0.5 gives 128 for both red and alpha.
    auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return {byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a)};
}

// The source factor is ONE because colours already carry their alpha; multiplying by it again
// would darken soft edges.
SDL_BlendMode premultipliedBlend() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

void premultiply(uint8_t* rgba, size_t count) {
    // Adding 127 rounds to nearest: 199 at alpha 128 gives 100, where plain division gives 99. A
    // second pass over the same pixels would darken them again.
    for (size_t i = 0; i < count; ++i, rgba += 4)
        for (int k = 0; k < 3; ++k) rgba[k] = uint8_t((rgba[k] * rgba[3] + 127) / 255);
}

Quad quadFor(const View& view, const Affine2& m, Vec2 size, SDL_Texture* texture, SDL_FRect uv, Colour colour,
             bool flipX) {
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    // A negative determinant means the matrix mirrors. With a = -1 and d = 1 the angle comes out
    // as 0 plus a flip, not as a half turn that would leave the picture upside down.
    bool mirrored = m.a * m.d - m.b * m.c < 0;
    // A mirrored matrix is a horizontal flip followed by a rotation of the flipped x axis.
    float degrees = mirrored ? std::atan2(-m.b, -m.a) / kDegToRad : std::atan2(m.b, m.a) / kDegToRad;
    Vec2 centre = view.toOutput({m.tx, m.ty});
    float ppu = view.pixelsPerUnit();
    float w = std::fabs(size.x) * sx * ppu, h = std::fabs(size.y) * sy * ppu;
    Quad q;
    q.texture = texture;
    q.uv = uv;
    q.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    q.angle = -degrees;  // world y points up, so a counter-clockwise turn is clockwise in SDL's terms
    // Two flips cancel out, so the picture is flipped only when exactly one of them applies.
    q.flipX = mirrored != flipX;
    q.tint = tintOf(colour);
    return q;
}

// A 40 x 20 quad turned by 90 degrees gets bounds of 20 x 40 around the same centre.
SDL_FRect boundsOf(const Quad& q) {
    double r = q.angle * double(kDegToRad);
    float c = float(std::fabs(std::cos(r))), s = float(std::fabs(std::sin(r)));
    float w = q.dst.w * c + q.dst.h * s, h = q.dst.w * s + q.dst.h * c;
    float cx = q.dst.x + q.dst.w / 2, cy = q.dst.y + q.dst.h / 2;
    return {cx - w / 2, cy - h / 2, w, h};
}

void QuadBatch::add(const Quad& q) {
    // Quads that would show nothing leave before the texture check, so they neither split a run
    // nor count in the meter.
    if (!q.texture || q.tint.a == 0 || q.dst.w <= 0 || q.dst.h <= 0) return;
    if (meter_) meter_->quad(renderer_, q);
    if (q.texture != texture_) {
        flush();
        texture_ = q.texture;
    }
    float hw = q.dst.w / 2, hh = q.dst.h / 2;
    float cx = q.dst.x + hw, cy = q.dst.y + hh;
    float c = 1, s = 0;
    if (q.angle != 0) {
        double r = q.angle * double(kDegToRad);
        c = float(std::cos(r));
        s = float(std::sin(r));
    }
    float u0 = q.uv.x, u1 = q.uv.x + q.uv.w, v0 = q.uv.y, v1 = q.uv.y + q.uv.h;
    if (q.flipX) std::swap(u0, u1);
    // Corners clockwise from the top left, turned about the centre (screen y points down).
    const float corner[4][4] = {{-hw, -hh, u0, v0}, {hw, -hh, u1, v0}, {hw, hh, u1, v1}, {-hw, hh, u0, v1}};
    // Indices count from this quad's first corner: the second quad in a batch starts at 4 and adds
    // 4, 5, 6 and 4, 6, 7.
    int base = int(vertices_.size());
    for (const auto& k : corner)
        vertices_.push_back({{cx + k[0] * c - k[1] * s, cy + k[0] * s + k[1] * c}, q.tint, {k[2], k[3]}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void QuadBatch::flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

}  // namespace engine::sdl

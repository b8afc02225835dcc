#include "engine/sdl/in_place_mask.h"

#include <algorithm>

namespace engine::sdl {

namespace {

SDL_BlendMode blendOf(SDL_BlendFactor srcColour, SDL_BlendFactor dstColour, SDL_BlendFactor srcAlpha,
                      SDL_BlendFactor dstAlpha) {
    return SDL_ComposeCustomBlendMode(srcColour, dstColour, SDL_BLENDOPERATION_ADD, srcAlpha, dstAlpha,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

InPlaceMask::InPlaceMask(SDL_Renderer* renderer) : renderer_(renderer) {
    constexpr SDL_BlendFactor zero = SDL_BLENDFACTOR_ZERO, one = SDL_BLENDFACTOR_ONE;
    setAlpha_ = blendOf(zero, one, one, zero);
    addToUnion_ = blendOf(zero, one, one, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    cutFromUnion_ = blendOf(zero, one, zero, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    timesLayerAlpha_ = blendOf(zero, one, zero, SDL_BLENDFACTOR_SRC_ALPHA);
    clearBehind_ = blendOf(zero, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, zero, one);
    addLayer_ = blendOf(SDL_BLENDFACTOR_DST_ALPHA, one, zero, one);
}

bool InPlaceMask::hasAlphaChannel() {
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer_, &pixel);
    setAlpha(pixel, 0);
    uint8_t rgba[4] = {0, 0, 0, 255};
    const bool read = SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4) == 0;
    setAlpha(pixel, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return read && rgba[3] == 0;
}

void InPlaceMask::setAlpha(const SDL_Rect& region, uint8_t alpha) {
    SDL_SetRenderDrawBlendMode(renderer_, setAlpha_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha);
    SDL_RenderFillRect(renderer_, &region);
}

void InPlaceMask::writeMask(MaskMode mode, const std::vector<Quad>& masks, const SDL_Rect& region) {
    const bool inside = mode == MaskMode::VisibleInside;
    // Inside: the union grows from nothing as each mask lays its alpha over. Outside: one
    // minus the union, which is what is left of full alpha after each mask's share is cut.
    setAlpha(region, inside ? 0 : 255);
    // Masks are mostly one picture (the disc), so they go in one batch.
    std::vector<std::pair<SDL_Texture*, SDL_BlendMode>> kept;
    for (const Quad& m : masks) {
        if (!m.texture || std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k.first == m.texture; }))
            continue;
        SDL_BlendMode old = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(m.texture, &old);
        kept.push_back({m.texture, old});
        SDL_SetTextureBlendMode(m.texture, inside ? addToUnion_ : cutFromUnion_);
    }
    {
        QuadBatch batch(renderer_);
        for (const Quad& m : masks) batch.add(m);
    }
    // The renderer took each draw's blend mode as it was queued.
    for (const auto& [texture, old] : kept) SDL_SetTextureBlendMode(texture, old);
}

void InPlaceMask::drawWith(const Quad& q, SDL_BlendMode blend) {
    SDL_BlendMode old = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(q.texture, &old);
    SDL_SetTextureBlendMode(q.texture, blend);
    {
        QuadBatch batch(renderer_);
        batch.add(q);
    }
    SDL_SetTextureBlendMode(q.texture, old);
}

void InPlaceMask::draw(MaskMode mode, const Quad& layer, const std::vector<Quad>& masks, const SDL_Rect& region) {
    if (!layer.texture) return;
    SDL_RenderSetClipRect(renderer_, &region);
    // Premultiplied "over" of the layer L (alpha a) times the mask m is
    // dst * (1 - a*m) + L * m: the first term needs a*m in the alpha channel, the second m
    // alone, so the mask is written twice.
    writeMask(mode, masks, region);
    drawWith(layer, timesLayerAlpha_);
    drawWith(layer, clearBehind_);
    writeMask(mode, masks, region);
    drawWith(layer, addLayer_);
    setAlpha(region, 255);
}

}  // namespace engine::sdl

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

InPlaceMask::InPlaceMask(SDL_Renderer* renderer, FillMeter& meter) : renderer_(renderer), meter_(meter) {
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
    meter_.rect(renderer_, region);
}

void InPlaceMask::writeMask(MaskMode mode, const std::vector<Quad>& masks, const SDL_Rect& region) {
    const bool inside = mode == MaskMode::VisibleInside;
    // Inside: the union grows from nothing as each mask lays its alpha over. Outside: one
    // minus the union, which is what is left of full alpha after each mask's share is cut.
    setAlpha(region, inside ? 0 : 255);
    drawWith(masks.data(), masks.size(), inside ? addToUnion_ : cutFromUnion_);
}

void InPlaceMask::drawWith(const Quad* quads, size_t count, SDL_BlendMode blend) {
    // Each picture takes the blend mode for these quads alone (masks are mostly one
    // picture, the disc, so they go in one batch); the renderer takes each draw's blend
    // mode as it is queued, so the pictures' own come back right after.
    kept_.clear();
    for (size_t i = 0; i < count; ++i) {
        SDL_Texture* t = quads[i].texture;
        if (!t || std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == t; })) continue;
        SDL_BlendMode old = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(t, &old);
        kept_.push_back({t, old});
        SDL_SetTextureBlendMode(t, blend);
    }
    {
        QuadBatch batch(renderer_, &meter_);
        for (size_t i = 0; i < count; ++i) batch.add(quads[i]);
    }
    for (const auto& [texture, old] : kept_) SDL_SetTextureBlendMode(texture, old);
}

void InPlaceMask::draw(MaskMode mode, const Quad& layer, const std::vector<Quad>& masks, const SDL_Rect& region) {
    if (!layer.texture) return;
    SDL_RenderSetClipRect(renderer_, &region);
    // Premultiplied "over" of the layer L (alpha a) times the mask m is
    // dst * (1 - a*m) + L * m: the first term needs a*m in the alpha channel, the second m
    // alone, so the mask is written twice.
    writeMask(mode, masks, region);
    drawWith(&layer, 1, timesLayerAlpha_);
    drawWith(&layer, 1, clearBehind_);
    writeMask(mode, masks, region);
    drawWith(&layer, 1, addLayer_);
    setAlpha(region, 255);
}

}  // namespace engine::sdl

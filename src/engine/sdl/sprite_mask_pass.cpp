#include "engine/sdl/sprite_mask_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

// FNV-1a over the fields that change what a quad draws.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    }
    void add(const Quad& q) {
        add(q.texture);
        add(q.uv.x); add(q.uv.y); add(q.uv.w); add(q.uv.h);
        add(q.dst.x); add(q.dst.y); add(q.dst.w); add(q.dst.h);
        add(q.angle);
        add(q.flipX);
        add(q.tint.r); add(q.tint.g); add(q.tint.b); add(q.tint.a);
    }
};

// Union of the quads' bounds, rounded outwards to whole pixels; empty when there are none.
SDL_Rect unionBounds(const std::vector<Quad>& quads) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Quad& q : quads) {
        SDL_FRect b = boundsOf(q);
        x0 = std::min(x0, b.x); y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.w); y1 = std::max(y1, b.y + b.h);
    }
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    int ix = int(std::floor(x0)), iy = int(std::floor(y0));
    return {ix, iy, int(std::ceil(x1)) - ix, int(std::ceil(y1)) - iy};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

Quad shiftedBy(Quad q, int x, int y) {
    q.dst.x -= float(x);
    q.dst.y -= float(y);
    return q;
}

}  // namespace

SpriteMaskPass::SpriteMaskPass(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    keepInside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    keepOutside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SpriteMaskPass::~SpriteMaskPass() {
    for (auto& [key, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    if (maskTexture_) SDL_DestroyTexture(maskTexture_);
}

bool SpriteMaskPass::ensureTexture(SDL_Texture*& texture, int& capW, int& capH, int w, int h) {
    if (texture && capW >= w && capH >= h) return true;
    if (texture) SDL_DestroyTexture(texture);
    // Round up so a layer that grows by a few pixels a frame does not reallocate each time.
    capW = std::max(capW, (w + 63) / 64 * 64);
    capH = std::max(capH, (h + 63) / 64 * 64);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, capW, capH);
    if (!texture) {
        capW = capH = 0;
        log_.warn(std::string("render: cannot create a mask target: ") + SDL_GetError());
        return false;
    }
    return true;
}

size_t SpriteMaskPass::prepare(uint64_t key, MaskMode mode, const std::vector<Quad>& layer,
                               const std::vector<Quad>& masks, const SDL_Rect& screenClip) {
    prepared_.push_back({});
    Prepared& p = prepared_.back();
    const size_t ticket = prepared_.size() - 1;
    if (layer.empty()) return ticket;
    if (masks.empty()) {
        // No mask: nothing is inside, everything is outside.
        if (mode == MaskMode::VisibleOutside) p.show = Show::Plain;
        return ticket;
    }
    SDL_Rect bounds = intersect(unionBounds(layer), screenClip);
    if (mode == MaskMode::VisibleInside) bounds = intersect(bounds, unionBounds(masks));
    if (bounds.w <= 0 || bounds.h <= 0) return ticket;

    Hasher hash;
    hash.add(int(mode));
    hash.add(bounds.x); hash.add(bounds.y); hash.add(bounds.w); hash.add(bounds.h);
    for (const Quad& q : layer) hash.add(q);
    hash.add(masks.size());
    for (const Quad& q : masks) hash.add(q);

    Cached& c = cache_[key];
    c.used = true;
    p.cached = &c;
    bool fresh = c.texture && c.signature == hash.h && c.rect.w == bounds.w && c.rect.h == bounds.h &&
                 c.rect.x == bounds.x && c.rect.y == bounds.y;
    if (fresh) {
        ++reused_;
        p.show = Show::Composed;
        return ticket;
    }
    if (!ensureTexture(c.texture, c.capacityW, c.capacityH, bounds.w, bounds.h)) return ticket;
    c.rect = bounds;
    c.signature = hash.h;
    pending_.push_back({&c, mode, &layer, &masks});
    p.show = Show::Composed;
    return ticket;
}

void SpriteMaskPass::composePrepared(SDL_Texture* screen) {
    if (pending_.empty()) return;
    // Rows of the layers' sizes, side by side up to the widest layer or the atlas width,
    // and a new batch whenever the next row would pass the height every GPU allows.
    constexpr int kMaxSide = 4096;
    int width = 0;
    for (const Pending& p : pending_) width = std::max(width, p.cached->rect.w);
    width = std::max(width, std::min(kMaxSide, 1024));
    auto first = pending_.begin();
    int x = 0, y = 0, rowH = 0, usedW = 0;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        const SDL_Rect& r = it->cached->rect;
        if (x + r.w > width) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        if (y + r.h > kMaxSide && it != first) {
            composeBatch(first, it, usedW, y + rowH);
            first = it;
            x = y = rowH = usedW = 0;
        }
        it->atlas = {x, y, r.w, r.h};
        x += r.w;
        usedW = std::max(usedW, x);
        rowH = std::max(rowH, r.h);
    }
    composeBatch(first, pending_.end(), usedW, y + rowH);
    pending_.clear();
    SDL_SetRenderTarget(renderer_, screen);
}

void SpriteMaskPass::composeBatch(std::vector<Pending>::iterator first, std::vector<Pending>::iterator last,
                                  int atlasW, int atlasH) {
    auto clearRegion = [&](const SDL_Rect& region) {
        SDL_RenderSetClipRect(renderer_, &region);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &region);
    };
    if (!ensureTexture(maskTexture_, maskW_, maskH_, atlasW, atlasH)) {
        for (auto it = first; it != last; ++it) it->cached->signature = 0;  // composed next frame, if it can be
        return;
    }
    // Every layer's masks first, each in its own place of the shared texture...
    SDL_SetRenderTarget(renderer_, maskTexture_);
    for (auto it = first; it != last; ++it) {
        const SDL_Rect& b = it->cached->rect;
        clearRegion(it->atlas);
        QuadBatch batch(renderer_);
        for (const Quad& q : *it->masks) batch.add(shiftedBy(q, b.x - it->atlas.x, b.y - it->atlas.y));
    }
    // ...then each layer in its texture, multiplied by its part of the masks.
    for (auto it = first; it != last; ++it) {
        Cached& c = *it->cached;
        SDL_Rect region{0, 0, c.rect.w, c.rect.h};
        SDL_SetRenderTarget(renderer_, c.texture);
        clearRegion(region);
        {
            QuadBatch batch(renderer_);
            for (const Quad& q : *it->layer) batch.add(shiftedBy(q, c.rect.x, c.rect.y));
        }
        SDL_RenderSetClipRect(renderer_, &region);
        if (SDL_SetTextureBlendMode(maskTexture_, it->mode == MaskMode::VisibleInside ? keepInside_ : keepOutside_) !=
                0 &&
            supported_) {
            supported_ = false;
            log_.warn(std::string("render: this renderer cannot compose sprite masks: ") + SDL_GetError());
        }
        SDL_RenderCopy(renderer_, maskTexture_, &it->atlas, &region);
        ++composed_;
    }
}

void SpriteMaskPass::draw(size_t ticket, const std::vector<Quad>& layer, const SDL_Rect& screenClip) {
    if (ticket >= prepared_.size()) return;
    const Prepared& p = prepared_[ticket];
    if (p.show == Show::Plain) {
        QuadBatch batch(renderer_);
        for (const Quad& q : layer) batch.add(q);
        return;
    }
    if (p.show != Show::Composed) return;
    const Cached& c = *p.cached;
    SDL_RenderSetClipRect(renderer_, &screenClip);
    SDL_SetTextureBlendMode(c.texture, premultiplied_);
    SDL_Rect src{0, 0, c.rect.w, c.rect.h};
    SDL_RenderCopy(renderer_, c.texture, &src, &c.rect);
}

void SpriteMaskPass::endFrame() {
    prepared_.clear();
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::sdl

#include "engine/sdl/sprite_mask_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/quad_hash.h"

namespace engine::sdl {

namespace {

// Union of the quads' bounds, rounded outwards to whole pixels; empty when there are none.
SDL_Rect unionBounds(const std::vector<Quad>& quads) {
    // The bounds start inside out, so the first quad replaces all four; with no quads x1 stays
    // below x0 and the result is empty.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Quad& q : quads) {
        SDL_FRect b = boundsOf(q);
        x0 = std::min(x0, b.x); y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.w); y1 = std::max(y1, b.y + b.h);
    }
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    // Left and top round down, right and bottom round up: x from 1.5 to 3.2 gives ix 1 and width 4
    // - 1 = 3, which covers each pixel the quads touch.
    int ix = int(std::floor(x0)), iy = int(std::floor(y0));
    return {ix, iy, int(std::ceil(x1)) - ix, int(std::ceil(y1)) - iy};
}

// Rectangles that do not meet give an all-zero one, so callers need only look at w and h.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

// The tallest texture every GPU the game runs on allows (WebGL's floor is lower, but
// phones and desktops have 4096).
constexpr int kMaxSide = 4096;

// Next multiple of 64: 1 gives 64, 64 stays 64, 65 gives 128, and 0 stays 0.
int roundUp(int n) { return (n + 63) / 64 * 64; }

// Whether a room holds a layer of these bounds.
bool fits(const SDL_Rect& place, const SDL_Rect& bounds) { return place.w >= bounds.w && place.h >= bounds.h && place.w > 0; }

// The pixels an unturned quad covers: those whose centres lie inside it, as the GPU
// rasterises (a hair inwards, so an exact edge never counts).
SDL_Rect coveredPixels(const Quad& q) {
    constexpr float inwards = 1e-3f;
    const int x0 = int(std::ceil(q.dst.x - 0.5f + inwards)), y0 = int(std::ceil(q.dst.y - 0.5f + inwards));
    const int x1 = int(std::floor(q.dst.x + q.dst.w - 0.5f - inwards)) + 1;
    const int y1 = int(std::floor(q.dst.y + q.dst.h - 0.5f - inwards)) + 1;
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Quad shiftedBy(Quad q, int x, int y) {
    q.dst.x -= float(x);
    q.dst.y -= float(y);
    return q;
}

}  // namespace

SpriteMaskPass::SpriteMaskPass(SDL_Renderer* renderer, Log& log, FillMeter& meter)
    : renderer_(renderer), log_(log), meter_(meter) {
    keepInside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    keepOutside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    premultiplied_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The masks' union into the alpha alone (each mask laid over, or cut out of full
    // alpha for "outside"), then the layer times that alpha.
    addToUnion_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD);
    cutFromUnion_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                               SDL_BLENDOPERATION_ADD);
    timesUnion_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO,
                                             SDL_BLENDOPERATION_ADD);
}

// The renderer must still exist here, because SDL frees a renderer's textures together with it.
SpriteMaskPass::~SpriteMaskPass() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    if (maskTexture_) SDL_DestroyTexture(maskTexture_);
}

// Makes the texture at least w by h. A replaced texture loses its content, so callers must ask
// before they draw into it.
bool SpriteMaskPass::ensureTexture(SDL_Texture*& texture, int& capW, int& capH, int w, int h) {
    if (texture && capW >= w && capH >= h) return true;
    if (texture) SDL_DestroyTexture(texture);
    // Round up so a texture that grows by a few pixels a frame does not reallocate each time.
    capW = std::max(capW, roundUp(w));
    // Neither side shrinks: a 1024 by 64 texture asked for 100 by 200 becomes 1024 by 256. That
    // way requests that are wide one time and tall the next settle on one size.
    capH = std::max(capH, roundUp(h));
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, capW, capH);
    if (!texture) {
        capW = capH = 0;
        log_.warn(std::string("render: cannot create a mask target: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SpriteMaskPass::warmUp(SDL_Texture* screen, const SDL_Rect& screenClip) {
    if (warm_ || !cache_.empty()) return;
    warm_ = true;
    clip_ = screenClip;
    fitPagesToScreen();
    Cached probe;
    probe.rect = {0, 0, 1, 1};
    if (!findPlace(probe, true) || !ensureTexture(maskTexture_, maskW_, maskH_, 1, 1)) return;
    Page& page = pages_[probe.page];
    page.shelfX = page.shelfY = page.shelfH = 0;  // the probe's room is free again
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetRenderTarget(renderer_, maskTexture_);
    fillRegion(pixel, 0);
    SDL_SetRenderTarget(renderer_, page.texture);
    fillRegion(pixel, 0);
    for (SDL_BlendMode blend : {keepInside_, keepOutside_}) {
        SDL_SetTextureBlendMode(maskTexture_, blend);
        SDL_RenderCopy(renderer_, maskTexture_, &pixel, &pixel);
    }
    for (SDL_BlendMode blend : {addToUnion_, cutFromUnion_, timesUnion_}) {
        SDL_SetTextureBlendMode(maskTexture_, blend);
        SDL_RenderCopy(renderer_, maskTexture_, &pixel, &pixel);
    }
    SDL_SetRenderTarget(renderer_, screen);
    SDL_SetTextureBlendMode(page.texture, premultiplied_);
    SDL_RenderCopy(renderer_, page.texture, &pixel, &pixel);
    SDL_RenderSetClipRect(renderer_, nullptr);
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
    const bool direct = layer.size() == 1 && layer.front().angle == 0;
    if (direct) bounds = intersect(bounds, coveredPixels(layer.front()));
    if (bounds.w <= 0 || bounds.h <= 0) return ticket;

    QuadHasher hash;
    hash.add(int(mode));
    hash.add(bounds.x); hash.add(bounds.y); hash.add(bounds.w); hash.add(bounds.h);
    for (const Quad& q : layer) hash.add(q);
    hash.add(masks.size());
    for (const Quad& q : masks) hash.add(q);

    Cached& c = cache_[key];
    c.used = true;
    clip_ = screenClip;
    c.rect = bounds;
    if (c.signature != hash.h) {
        c.signature = hash.h;
        c.composed = false;
    }
    p = {Show::Composed, !c.composed || !fits(c.place, bounds), direct, &c, mode, &layer, &masks};
    if (!p.stale) ++reused_;
    return ticket;
}

// Sizes go up to multiples of 64, so a 1280 by 720 clip gives pages of 1280 by 768, and a clip
// that changes by a few pixels often keeps them.
void SpriteMaskPass::fitPagesToScreen() {
    const int w = roundUp(std::max(clip_.w, 64)), h = std::min(kMaxSide, roundUp(std::max(clip_.h, 64)));
    if (w == pageW_ && h == pageH_) return;
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    pages_.clear();
    pageW_ = w;
    pageH_ = h;
    restartPages();
}

// Keeps the page textures but forgets who lives where. Rooms are about to be given out again, so
// what is composed in them is lost: this frame's composed layers turn stale here, and those of
// later frames fail the fits test in prepare.
void SpriteMaskPass::restartPages() {
    for (Page& page : pages_) page.shelfX = page.shelfY = page.shelfH = 0;
    for (auto& [key, c] : cache_) c.place = {};
    for (Prepared& p : prepared_) p.stale = p.show == Show::Composed;
}

bool SpriteMaskPass::findPlace(Cached& c, bool newPage) {
    const int w = std::min(roundUp(c.rect.w), pageW_), h = std::min(roundUp(c.rect.h), pageH_);
    if (c.rect.w > pageW_ || c.rect.h > pageH_) return false;
    // Takes the first page with space. A new page always has it, since larger bounds were refused
    // above, so the loop ends there at the latest.
    for (size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            if (!newPage) return false;
            SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pageW_, pageH_);
            if (!t) {
                log_.warn(std::string("render: cannot create a page for masked layers: ") + SDL_GetError());
                return false;
            }
            pages_.push_back({t});
        }
        Page& page = pages_[i];
        int x = page.shelfX, y = page.shelfY, rowH = page.shelfH;
        // No width left, so try the row below: on a page 1280 wide, a 128 wide room at x 1216
        // would end at 1344 and goes to x 0 instead. The cursor is a local copy, so a page that
        // turns out too full is left unchanged.
        if (x + w > pageW_) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        if (y + h > pageH_) continue;
        c.place = {x, y, w, h};
        c.page = i;
        page.shelfX = x + w;
        page.shelfY = y;
        page.shelfH = std::max(rowH, h);
        return true;
    }
}

// A stale layer whose room is still large enough is redrawn where it is. The first one that finds
// no room ends this pass, and all composed layers of the frame are placed again from empty pages.
void SpriteMaskPass::placeStaleLayers() {
    for (Prepared& p : prepared_)
        if (p.stale && !fits(p.cached->place, p.cached->rect) && !findPlace(*p.cached, false)) {
            restartPages();
            for (Prepared& q : prepared_)
                if (q.stale && !findPlace(*q.cached, true)) {
                    q.show = Show::Nothing;  // larger than the screen, or out of GPU memory
                    q.stale = false;
                    // Makes the next prepare see a changed layer, so it gets another try.
                    q.cached->signature = 0;
                }
            return;
        }
}

void SpriteMaskPass::composePrepared(SDL_Texture* screen) {
    bool anyStale = false;
    for (const Prepared& p : prepared_) anyStale = anyStale || p.stale;
    if (!anyStale) return;
    fitPagesToScreen();
    placeStaleLayers();
    // The masks of the stale layers in rows, up to the widest layer or 1024 pixels wide,
    // and a new batch whenever the next row would pass the height every GPU allows.
    int width = 1024;
    std::vector<Prepared*> direct;
    for (Prepared& p : prepared_) {
        if (p.stale && !p.direct) width = std::max(width, p.cached->rect.w);
        if (p.stale && p.direct) direct.push_back(&p);
    }
    std::vector<Prepared*> batch;
    int x = 0, y = 0, rowH = 0, usedW = 0;
    for (Prepared& p : prepared_) {
        if (!p.stale || p.direct) continue;
        const SDL_Rect& r = p.cached->rect;
        if (x + r.w > width) {
            x = 0;
            y += rowH;
            rowH = 0;
        }
        if (y + r.h > kMaxSide && !batch.empty()) {
            composeBatch(batch, usedW, y, {});
            batch.clear();
            x = y = rowH = usedW = 0;
        }
        p.maskPlace = {x, y, r.w, r.h};
        batch.push_back(&p);
        x += r.w;
        usedW = std::max(usedW, x);
        rowH = std::max(rowH, r.h);
    }
    composeBatch(batch, usedW, y + rowH, direct);
    SDL_SetRenderTarget(renderer_, screen);
}

void SpriteMaskPass::fillRegion(const SDL_Rect& region, uint8_t alpha) {
    SDL_RenderSetClipRect(renderer_, &region);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha);
    SDL_RenderFillRect(renderer_, &region);
    meter_.rect(renderer_, region);
}

void SpriteMaskPass::composeBatch(const std::vector<Prepared*>& batch, int maskW, int maskH,
                                  const std::vector<Prepared*>& direct) {
    if (!batch.empty() && !ensureTexture(maskTexture_, maskW_, maskH_, maskW, maskH)) {
        for (Prepared* p : batch) p->cached->signature = 0;  // composed next frame, if it can be
        composePages({}, direct);
        return;
    }
    if (!batch.empty()) drawMasks(batch);
    composePages(batch, direct);
}

void SpriteMaskPass::drawMasks(const std::vector<Prepared*>& batch) {
    // Every layer's masks first, each in its own place of the mask texture (cleared as a
    // whole: a GPU clears a target far faster than it fills rectangles)...
    SDL_SetRenderTarget(renderer_, maskTexture_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    meter_.clear(renderer_);
    for (const Prepared* p : batch) {
        const SDL_Rect& b = p->cached->rect;
        SDL_RenderSetClipRect(renderer_, &p->maskPlace);
        QuadBatch quads(renderer_, &meter_);
        for (const Quad& q : *p->masks) quads.add(shiftedBy(q, b.x - p->maskPlace.x, b.y - p->maskPlace.y));
    }
}

void SpriteMaskPass::composePages(const std::vector<Prepared*>& batch, const std::vector<Prepared*>& direct) {
    // ...then, page by page, each layer in its room, multiplied by its part of the masks.
    for (size_t page = 0; page < pages_.size(); ++page) {
        bool targeted = false;
        for (const std::vector<Prepared*>* layers : {&batch, &direct})
            for (const Prepared* p : *layers) {
                if (p->cached->page != page) continue;
                if (!targeted) SDL_SetRenderTarget(renderer_, pages_[page].texture);
                targeted = true;
                composeLayer(*p);
            }
    }
}

void SpriteMaskPass::composeLayer(const Prepared& p) {
    const Cached& c = *p.cached;
    const SDL_Rect region{c.place.x, c.place.y, c.rect.w, c.rect.h};
    const int dx = c.rect.x - c.place.x, dy = c.rect.y - c.place.y;
    const bool inside = p.mode == MaskMode::VisibleInside;
    if (p.direct) {
        // Colour nothing; alpha the masks' union (inside) or what they leave (outside).
        fillRegion(region, inside ? 0 : 255);
        drawWith(*p.masks, dx, dy, inside ? addToUnion_ : cutFromUnion_);
        // The layer covers every pixel of its region (prepare keeps it so), so each ends as
        // the layer times the mask, premultiplied, as composing through the mask texture gives.
        drawWith(*p.layer, dx, dy, timesUnion_);
    } else {
        fillRegion(region, 0);
        {
            QuadBatch quads(renderer_, &meter_);
            for (const Quad& q : *p.layer) quads.add(shiftedBy(q, dx, dy));
        }
        SDL_RenderSetClipRect(renderer_, &region);
        if (SDL_SetTextureBlendMode(maskTexture_, inside ? keepInside_ : keepOutside_) != 0 && supported_) {
            supported_ = false;
            log_.warn(std::string("render: this renderer cannot compose sprite masks: ") + SDL_GetError());
        }
        SDL_RenderCopy(renderer_, maskTexture_, &p.maskPlace, &region);
        meter_.rect(renderer_, region);
    }
    p.cached->composed = true;
    ++composed_;
}

void SpriteMaskPass::drawWith(const std::vector<Quad>& quads, int dx, int dy, SDL_BlendMode blend) {
    // Each picture takes the blend mode for these quads alone; the renderer takes each
    // draw's mode as it is queued, so the pictures' own come back right after.
    kept_.clear();
    for (const Quad& q : quads) {
        SDL_Texture* t = q.texture;
        if (!t || std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == t; })) continue;
        SDL_BlendMode old = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(t, &old);
        kept_.push_back({t, old});
        SDL_SetTextureBlendMode(t, blend);
    }
    {
        QuadBatch batch(renderer_, &meter_);
        for (const Quad& q : quads) batch.add(shiftedBy(q, dx, dy));
    }
    for (const auto& [texture, old] : kept_) SDL_SetTextureBlendMode(texture, old);
}

void SpriteMaskPass::draw(size_t ticket, const std::vector<Quad>& layer, const SDL_Rect& screenClip) {
    if (ticket >= prepared_.size()) return;
    const Prepared& p = prepared_[ticket];
    if (p.show == Show::Plain) {
        QuadBatch batch(renderer_, &meter_);
        for (const Quad& q : layer) batch.add(q);
        return;
    }
    if (p.show != Show::Composed) return;
    const Cached& c = *p.cached;
    if (c.page >= pages_.size()) return;
    SDL_Texture* page = pages_[c.page].texture;
    SDL_RenderSetClipRect(renderer_, &screenClip);
    SDL_SetTextureBlendMode(page, premultiplied_);
    SDL_Rect src{c.place.x, c.place.y, c.rect.w, c.rect.h};
    SDL_RenderCopy(renderer_, page, &src, &c.rect);
    meter_.rect(renderer_, c.rect);
}

void SpriteMaskPass::endFrame() {
    // Goes first because these entries point into the cache that is thinned out below.
    prepared_.clear();
    // A layer not drawn this frame is gone; its room comes back when the pages start afresh.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.used) {
            it = cache_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::sdl

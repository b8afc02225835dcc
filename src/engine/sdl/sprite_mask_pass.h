// Draws masked layers: their sprites visible only inside (or only outside) the union of
// their masks, alpha kept. A layer is composed in a texture limited to its bounds: its
// sprites, multiplied by the masks' union drawn into a shared texture (dst *= mask alpha,
// or by 1 - alpha for "outside"); the result is laid on the screen with premultiplied
// blending and kept, so still foam costs one copy per frame, and foam being rubbed is
// composed again only in the frames where it changed. A layer of one unturned sprite (most
// foam, oil and polish) needs no mask texture: the masks' union goes into its room's alpha
// and the sprite is drawn times it, clipped to the pixels it covers.
//
// A frame goes in three steps: prepare every masked layer, compose the stale ones, then
// draw each in its place. The composed layers live in screen-sized atlas pages (one is
// usually enough; a layer keeps its room from frame to frame) and the stale layers' masks
// are drawn side by side into one more texture, so a frame switches render targets once
// plus once per page, however many layers are composed, and all before the screen is
// drawn: a GPU (Mesa's software one even more) stalls at each switch whose result is read
// next. Batched so, composing costs less than drawing a changing layer straight onto the
// screen through its alpha channel, which needs about six fills of the layer's region
// (measured on Mesa's software GL, two cores: 4.4 against 6.2 ms a frame with six foam
// layers changing at once).
// Everything uses SDL's renderer API alone, so the browser build (WebGL) runs it as is.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/sdl/fill_meter.h"
#include "engine/sdl/quad.h"

namespace engine::sdl {

class SpriteMaskPass {
public:
    SpriteMaskPass(SDL_Renderer* renderer, Log& log, FillMeter& meter);
    ~SpriteMaskPass();
    SpriteMaskPass(const SpriteMaskPass&) = delete;
    SpriteMaskPass& operator=(const SpriteMaskPass&) = delete;

    // Before the renderer's first frame's layers: makes a page and the mask texture and
    // draws through each blend mode once, so the driver builds its targets and shaders
    // there (about 10 ms here) rather than in the first frame a child rubs foam on.
    void warmUp(SDL_Texture* screen, const SDL_Rect& screenClip);
    // Step 1, for each masked layer of the frame. `key` names the layer from frame to
    // frame (its cache); `masks` are the quads of its enabled masks; both vectors must
    // stay as they are until the layer is drawn. Returns the layer's ticket for draw.
    size_t prepare(uint64_t key, MaskMode mode, const std::vector<Quad>& layer, const std::vector<Quad>& masks,
                   const SDL_Rect& screenClip);
    // Step 2: composes the prepared layers that changed, then sets `screen` (nullptr: the
    // window) as the render target again.
    void composePrepared(SDL_Texture* screen);
    // Step 3: draws a prepared layer (the same `layer` quads) onto the current target.
    void draw(size_t ticket, const std::vector<Quad>& layer, const SDL_Rect& screenClip);
    // Drops the cached layers that were not drawn since the last call.
    void endFrame();

    // Layers composed afresh / reused since construction (for benchmarks and tests).
    uint64_t composed() const { return composed_; }
    uint64_t reused() const { return reused_; }

private:
    struct Cached {
        SDL_Rect place{};  // its room in its atlas page; w 0: none yet
        size_t page = 0;
        uint64_t signature = 0;
        bool composed = false;  // its room holds the layer of this signature
        SDL_Rect rect{};   // where it goes on the screen
        bool used = false;
    };
    // What a layer shows this frame.
    enum class Show { Nothing, Plain, Composed };
    struct Prepared {
        Show show = Show::Nothing;
        bool stale = false;  // composed this frame
        bool direct = false;  // one unturned sprite: composed with no mask texture
        Cached* cached = nullptr;
        MaskMode mode = MaskMode::None;
        const std::vector<Quad>* layer = nullptr;
        const std::vector<Quad>* masks = nullptr;
        SDL_Rect maskPlace{};  // where its masks go in the mask texture this frame
    };
    bool ensureTexture(SDL_Texture*& texture, int& capW, int& capH, int w, int h);
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfH = 0;  // its next free room, row by row
    };
    // Pages for this screen size: made anew (every layer placed again) when it changes.
    void fitPagesToScreen();
    // Finds room for the layer's bounds in a page, or in a new one; false when it cannot.
    bool findPlace(Cached& c, bool newPage);
    // Gives every stale layer room. When a layer needs a new page, the pages start afresh
    // first (every layer stale), so rooms left by layers gone or grown come back.
    void placeStaleLayers();
    void restartPages();
    // Composes `batch` through the mask texture and `direct` without it.
    void composeBatch(const std::vector<Prepared*>& batch, int maskW, int maskH, const std::vector<Prepared*>& direct);
    void drawMasks(const std::vector<Prepared*>& batch);
    void composePages(const std::vector<Prepared*>& batch, const std::vector<Prepared*>& direct);
    // A layer in its room: through its masks in the mask texture or, one sprite covering
    // its region (direct), with the masks' union in the room's alpha and the sprite times it.
    void composeLayer(const Prepared& p);
    // Draws the quads, moved by (-dx, -dy), with `blend` in place of their pictures' own.
    void drawWith(const std::vector<Quad>& quads, int dx, int dy, SDL_BlendMode blend);
    // Fills the region with no colour and `alpha`, the clip set to it.
    void fillRegion(const SDL_Rect& region, uint8_t alpha);

    SDL_Renderer* renderer_;
    Log& log_;
    FillMeter& meter_;
    SDL_BlendMode keepInside_, keepOutside_, premultiplied_, addToUnion_, cutFromUnion_, timesUnion_;
    std::vector<std::pair<SDL_Texture*, SDL_BlendMode>> kept_;  // drawWith's pictures and their own modes
    bool supported_ = true;
    bool warm_ = false;
    SDL_Texture* maskTexture_ = nullptr;
    int maskW_ = 0, maskH_ = 0;
    std::vector<Page> pages_;
    int pageW_ = 0, pageH_ = 0;
    SDL_Rect clip_{};  // the screen area of this frame's layers
    std::map<uint64_t, Cached> cache_;  // map nodes stay put: Prepared points at them
    std::vector<Prepared> prepared_;
    uint64_t composed_ = 0, reused_ = 0;
};

}  // namespace engine::sdl

// Draws a masked layer: its sprites visible only inside (or only outside) the union of
// its masks, alpha kept. The layer is drawn into its own texture limited to its bounds,
// the masks' union into a shared texture, the union multiplies the layer (dst *= mask
// alpha, or by 1 - alpha for "outside"), and the result is laid on the screen with
// premultiplied blending. Each layer keeps its composed texture and redraws only when
// its quads or its masks' quads changed, so still foam costs one copy per frame.
// Everything uses SDL's renderer API alone, so the browser build (WebGL) runs it as is.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/sdl/quad.h"

namespace engine::sdl {

class SpriteMaskPass {
public:
    SpriteMaskPass(SDL_Renderer* renderer, Log& log);
    ~SpriteMaskPass();
    SpriteMaskPass(const SpriteMaskPass&) = delete;
    SpriteMaskPass& operator=(const SpriteMaskPass&) = delete;

    // Draws one layer onto `screen` (nullptr: the window) within `screenClip`. `key` names
    // the layer from frame to frame (its cache); `masks` are the quads of its enabled masks.
    void draw(uint64_t key, MaskMode mode, const std::vector<Quad>& layer, const std::vector<Quad>& masks,
              SDL_Texture* screen, const SDL_Rect& screenClip);
    // Drops the cached layers that were not drawn since the last call.
    void endFrame();

    // Layers composed afresh / reused since construction (for benchmarks and tests).
    uint64_t composed() const { return composed_; }
    uint64_t reused() const { return reused_; }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int capacityW = 0, capacityH = 0;
        uint64_t signature = 0;
        SDL_Rect rect{};
        bool used = false;
    };
    bool ensureTexture(SDL_Texture*& texture, int& capW, int& capH, int w, int h);
    void compose(Cached& c, MaskMode mode, const std::vector<Quad>& layer, const std::vector<Quad>& masks);

    SDL_Renderer* renderer_;
    Log& log_;
    SDL_BlendMode keepInside_, keepOutside_, premultiplied_;
    bool supported_ = true;
    SDL_Texture* maskTexture_ = nullptr;
    int maskW_ = 0, maskH_ = 0;
    std::map<uint64_t, Cached> cache_;
    uint64_t composed_ = 0, reused_ = 0;
};

}  // namespace engine::sdl

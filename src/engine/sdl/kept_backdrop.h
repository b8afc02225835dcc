// The still bottom of a frame, drawn once and kept: the background colour, the backdrops
// drawn out to the output's edges, and the plain sprites above them up to the first one
// that changed (a child's eyes follow the tool, but the room, the body and the face under
// them stay put). It is drawn into a texture of the output's size, which is then copied
// over the whole output each frame in place of the clear and every fill it holds: on a
// software rasteriser the room alone fills the output two or three times a frame.
// The bottom is kept once it has been still for a while, and kept again, taller, when
// more of it has stayed still for a second and that saves enough (eyes that rest for a
// moment between looks would otherwise be kept and dropped again and again); any change
// in it drops it at once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/sdl/fill_meter.h"
#include "engine/sdl/quad.h"

namespace engine::sdl {

class KeptBackdrop {
public:
    // How many frames the bottom stays the same before it is kept, and before a kept one
    // is kept again, taller.
    static constexpr int kStillFramesToKeep = 10;
    static constexpr int kStillFramesToGrow = 60;

    KeptBackdrop(SDL_Renderer* renderer, Log& log, FillMeter& meter);
    ~KeptBackdrop();
    KeptBackdrop(const KeptBackdrop&) = delete;
    KeptBackdrop& operator=(const KeptBackdrop&) = delete;

    // This frame's bottom, before the output is drawn: `base` stands for what lies under
    // every sprite (the output's size, the view, the backdrops' edges) and `baseArea` is
    // what those edges fill; `quads` are the frame's plain quads that show, from the bottom
    // up to its first masked layer that shows, and `areas` what each fills.
    // `drawBottom(n)` draws the background, the edges and the first n quads on the current
    // target. Returns how many quads the kept picture holds, or nothing when this frame
    // draws its bottom itself.
    std::optional<size_t> update(uint64_t base, double baseArea, const std::vector<Quad>& quads,
                                 const std::vector<double>& areas, int outputW, int outputH,
                                 const std::function<void(size_t)>& drawBottom);
    // Copies the kept picture over the whole current target.
    void draw();
    // Forgets the kept picture (it may hold a picture that had not arrived).
    void drop() { kept_.reset(); }

    // Times the bottom was drawn and kept, since construction (for tests).
    uint64_t timesKept() const { return timesKept_; }

private:
    bool keep(size_t count, int outputW, int outputH, const std::function<void(size_t)>& drawBottom);

    SDL_Renderer* renderer_;
    Log& log_;
    FillMeter& meter_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool unable_ = false;  // the GPU would not make the texture: nothing is kept
    // cumulative_[i]: the base and the first i quads; last frame's is kept to compare.
    std::vector<uint64_t> cumulative_, last_;
    std::optional<size_t> kept_;  // quads in the kept picture
    uint64_t keptHash_ = 0;       // cumulative_[*kept_] when it was kept
    // The fewest hashes equal to the last frame's, over the frames of a stretch: a short
    // one before anything is kept, a long one after.
    struct Stretch {
        size_t least = SIZE_MAX;
        int frames = 0;
    };
    Stretch toKeep_, toGrow_;
    uint64_t timesKept_ = 0;
};

}  // namespace engine::sdl

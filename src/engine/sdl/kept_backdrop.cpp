#include "engine/sdl/kept_backdrop.h"

#include <algorithm>
#include <string>

#include "engine/sdl/quad_hash.h"

namespace engine::sdl {

namespace {

// A kept picture costs one fill of the output a frame (the copy) instead of the clear and
// what it holds, and keeping it a pass of its own; it is kept when what it holds fills at
// least one more output, and kept taller when that saves another eighth of one.
constexpr double kWorthKeeping = 1.0, kWorthGrowing = 0.125;

}  // namespace

KeptBackdrop::KeptBackdrop(SDL_Renderer* renderer, Log& log, FillMeter& meter)
    : renderer_(renderer), log_(log), meter_(meter) {}

KeptBackdrop::~KeptBackdrop() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::optional<size_t> KeptBackdrop::update(uint64_t base, double baseArea, const std::vector<Quad>& quads,
                                           const std::vector<double>& areas, int outputW, int outputH,
                                           const std::function<void(size_t)>& drawBottom) {
    cumulative_.resize(quads.size() + 1);
    cumulative_[0] = base;
    for (size_t i = 0; i < quads.size(); ++i) {
        QuadHasher hash{cumulative_[i]};
        hash.add(quads[i]);
        cumulative_[i + 1] = hash.h;
    }
    size_t same = 0;
    while (same < cumulative_.size() && same < last_.size() && cumulative_[same] == last_[same]) ++same;
    last_ = cumulative_;
    if (kept_ && (*kept_ >= cumulative_.size() || cumulative_[*kept_] != keptHash_)) kept_.reset();

    // The hashes that stayed the same through a whole stretch, when one ends.
    auto settle = [same](Stretch& s, int length) -> size_t {
        s.least = std::min(s.least, same);
        if (++s.frames < length) return 0;
        const size_t least = s.least;
        s = {};
        return least;
    };
    size_t still = 0;
    if (kept_) {
        still = settle(toGrow_, kStillFramesToGrow);
    } else {
        toGrow_ = {};
        still = settle(toKeep_, kStillFramesToKeep);
    }
    if (still == 0) return kept_;
    const size_t count = still - 1, from = kept_ ? *kept_ : 0;
    if (kept_ && count <= from) return kept_;
    double gain = kept_ ? 0 : baseArea;
    for (size_t i = from; i < count && i < areas.size(); ++i) gain += areas[i];
    const double output = double(outputW) * double(outputH);
    if (gain < output * (kept_ ? kWorthGrowing : kWorthKeeping)) return kept_;
    if (keep(count, outputW, outputH, drawBottom)) {
        kept_ = count;
        keptHash_ = cumulative_[count];
    }
    return kept_;
}

bool KeptBackdrop::keep(size_t count, int outputW, int outputH, const std::function<void(size_t)>& drawBottom) {
    if (unable_) return false;
    if (!texture_ || width_ != outputW || height_ != outputH) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputW, outputH);
        width_ = outputW;
        height_ = outputH;
        if (!texture_) {
            log_.warn(std::string("render: cannot keep the still backdrop, drawing it every frame: ") + SDL_GetError());
            unable_ = true;
            kept_.reset();
            return false;
        }
        // Copied one texel to one pixel, so nothing is filtered.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderTarget(renderer_, texture_);
    drawBottom(count);
    ++timesKept_;
    return true;
}

void KeptBackdrop::draw() {
    if (!kept_ || !texture_) return;
    const SDL_Rect all{0, 0, width_, height_};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, &all, &all);
    meter_.rect(renderer_, all);
}

}  // namespace engine::sdl

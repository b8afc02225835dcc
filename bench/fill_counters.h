// The pixels a benchmark's frames filled, by pass, reported as counters beside its times:
// the mean per frame of each pass (px_backdrop, px_sprites, px_masks, px_compose, px_ui),
// their sum (px_frame) and the output's overdraw (what the output was filled, in whole
// outputs; composition into textures is not on the output and counts only in px_frame).
#pragma once

#include <benchmark/benchmark.h>

#include "engine/sdl/fill_counts.h"

namespace bench {

class FillAverage {
public:
    void add(const engine::sdl::FillCounts& frame) {
        for (size_t i = 0; i < engine::sdl::kFillPasses; ++i) sum_.pixels[i] += frame.pixels[i];
        ++frames_;
    }

    void report(benchmark::State& state, int outputW, int outputH) const {
        using engine::sdl::FillPass;
        const double n = frames_ ? double(frames_) : 1.0;
        auto mean = [&](FillPass p) { return double(sum_[p]) / n; };
        state.counters["px_backdrop"] = mean(FillPass::Backdrop);
        state.counters["px_sprites"] = mean(FillPass::Sprites);
        state.counters["px_masks"] = mean(FillPass::Masks);
        state.counters["px_compose"] = mean(FillPass::Composition);
        state.counters["px_ui"] = mean(FillPass::Ui);
        state.counters["px_frame"] = double(sum_.total()) / n;
        state.counters["overdraw"] =
            (double(sum_.total()) - double(sum_[FillPass::Composition])) / n / (double(outputW) * double(outputH));
    }

private:
    engine::sdl::FillCounts sum_;
    size_t frames_ = 0;
};

}  // namespace bench

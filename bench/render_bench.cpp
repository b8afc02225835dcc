// Offscreen drawing of a level-sized frame at 540 x 960: 150 rotating sprites and 6 masked
// layers (a foam picture each) of 12 circle masks. `render_frame/masks_still` keeps the
// masks where they are (their composed layers are reused); `render_frame/one_layer_moving`
// moves the masks of one layer each frame (one tool at work, the usual case), and
// `render_frame/masks_moving` every mask of every layer. A canvas draw waits until the GPU has
// finished the frame. `startup_first_frame` builds the game and draws the main menu's
// first frame in a fresh offscreen view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/asset_paths.h"
#include "app/game.h"
#include "fill_counters.h"
#include "engine/core/world.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/sdl/offscreen_canvas.h"

namespace {

struct LevelFrame {
    std::vector<engine::Node*> spinning;
    std::vector<engine::Mask*> masks;
};

LevelFrame build(engine::World& w) {
    LevelFrame f;
    const char* pictures[] = {"sparkle", "star", "heart", "bubble", "drop", "soap", "sponge", "lotion"};
    auto& bg = w.createNode("background").add<engine::Sprite>();
    bg.picture = "";
    bg.size = {11.25f, 20};
    bg.sortingOrder = -10;
    for (int i = 0; i < 150; ++i) {
        engine::Node& n = w.createNode("sprite");
        n.setLocalPosition({-5 + float(i % 10) * 1.1f, -9 + float(i / 10) * 1.25f, 0});
        auto& s = n.add<engine::Sprite>();
        s.picture = pictures[i % 8];
        s.size = {1.2f, 1.2f};
        s.sortingOrder = i % 3 == 0 ? 100 : 0;
        f.spinning.push_back(&n);
    }
    for (int layer = 0; layer < 6; ++layer) {
        int order = 10 + layer;
        engine::Node& n = w.createNode("foam");
        n.setLocalPosition({-3 + float(layer % 2) * 6, -6 + float(layer / 2) * 6, 0});
        auto& s = n.add<engine::Sprite>();
        s.picture = "foam";
        s.size = {4.5f, 4.5f};
        s.sortingOrder = order;
        s.mask = engine::MaskMode::VisibleInside;
        for (int k = 0; k < 12; ++k) {
            engine::Node& m = w.createNode("point", &n);
            m.setLocalPosition({-1.5f + float(k % 4), -1 + float(k / 4), 0});
            auto& mask = m.add<engine::Mask>();
            mask.radius = 0.45f;
            mask.minOrder = mask.maxOrder = order;
            f.masks.push_back(&mask);
        }
    }
    return f;
}

void RenderFrame(benchmark::State& state) {
    // How many layers' masks move: 0, 1 or all 6 (12 masks each).
    const size_t movingMasks = size_t(state.range(0)) * 12;
    engine::World w;
    w.log().setEcho(false);
    std::string error;
    const app::AssetPaths& paths = app::assetPaths();
    auto canvas = engine::sdl::OffscreenCanvas::create(540, 960, {paths.art, paths.fonts}, w.log(), error);
    if (!canvas) {
        state.SkipWithError(error.c_str());
        return;
    }
    LevelFrame f = build(w);
    std::vector<double> ms;
    bench::FillAverage filled;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < f.spinning.size(); ++i)
            f.spinning[i]->setLocalRotation({0, 0, float(frame * 3 + int(i) * 7)});
        for (size_t i = 0; i < movingMasks; ++i) {
            engine::Node& m = f.masks[i]->node();
            engine::Vec3 p = m.localPosition();
            p.x += 0.02f * std::sin(float(frame) * 0.1f + float(i));
            m.setLocalPosition(p);
        }
        canvas->draw(w);
        double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
        filled.add(canvas->filled());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    filled.report(state, canvas->width(), canvas->height());
    state.counters["layers_composed"] = double(canvas->layersComposed());
    state.counters["layers_reused"] = double(canvas->layersReused());
}
BENCHMARK(RenderFrame)->Name("render_frame/masks_still")->Arg(0)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrame)->Name("render_frame/one_layer_moving")->Arg(1)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrame)->Name("render_frame/masks_moving")->Arg(6)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

// From nothing to the main menu's first frame on screen: the game (scenes, settings,
// sounds), the offscreen view (video, renderer, font), the scene load, one frame.
void StartupFirstFrame(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        app::Options options;
        options.dataDir = "/tmp/salon-bench-data";
        app::Game game(options);
        game.world().log().setEcho(false);
        std::string error;
        const app::AssetPaths& paths = app::assetPaths();
        auto view = engine::sdl::OffscreenCanvas::create(540, 960, {paths.art, paths.fonts}, game.world().log(), error);
        if (!view) {
            state.SkipWithError(error.c_str());
            return;
        }
        game.world().loadSceneNow(game.firstScene());
        game.setFrameDrawer([&view](engine::World& w) { view->draw(w); });
        game.runOneFrame(1.0f / 60);
        double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
        game.setFrameDrawer(nullptr);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(StartupFirstFrame)->Name("startup_first_frame")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

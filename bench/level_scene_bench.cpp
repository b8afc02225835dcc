// A whole level as a child plays it: the game starts on its first menu as a player's does
// (so the ad network is up, as it is by the time a child picks a level), then each of the
// five levels is loaded and the autoplay bot's pointer input plays it for 600 frames
// (10 s of game time). Only the level's frames are timed, and of those only the game's own
// frame (the bot's looking at the scene is not): `level_scene/headless/N` runs
// the frame alone, `level_scene/rendered/N` also draws it offscreen at 540 x 960 and waits
// for the GPU. Reports the median, the 99th-percentile and the worst frame of the run, and
// apart from them the level's first frame (`first_us`), where a rendered run sends the
// level's art to the GPU: that is the load a child waits through once, not a stall in
// play. A rendered run also reports the pixels its frames in play filled (fill_counters.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/bot.h"
#include "app/frame_view.h"
#include "app/game.h"
#include "bench_game.h"
#include "engine/render/camera.h"
#include "fill_counters.h"

namespace {

constexpr int kFrames = 600;
constexpr int kFps = 60;
constexpr int kMenuFrames = 240;  // 4 s on the first menu: the ads have loaded by then

void LevelScene(benchmark::State& state, const std::string& scene, bool rendered) {
    for (auto _ : state) {
        const std::unique_ptr<app::Game> game = bench::quietGame();
        engine::World& world = game->world();
        std::unique_ptr<app::FrameView> view;
        if (rendered) {
            std::string error;
            view = app::FrameView::createOffscreen(world, error);
            if (!view) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        world.loadSceneNow(game->firstScene());
        for (int i = 0; i < kMenuFrames; ++i) {
            world.runFrame(1.0f / kFps);
            if (view) view->draw(world);  // the driver builds its shaders here, not in the level
        }
        world.loadSceneNow(scene);

        std::vector<double> micros;
        micros.reserve(kFrames);
        bench::FillAverage filled;
        app::autoplay::BotConfig config{.fps = kFps, .timeLimit = world.time() + double(kFrames) / kFps};
        config.step = [&](float dt) {
            auto t0 = std::chrono::steady_clock::now();
            world.runFrame(dt);
            if (view) view->draw(world);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            if (view && micros.size() > 1) filled.add(view->filled());
        };
        app::autoplay::Bot bot(world, app::autoplay::playbookFor(world), config, [](const std::string&) {});
        bot.run();

        double total = 0;
        for (double us : micros) total += us;
        state.SetIterationTime(total * 1e-6);
        state.counters["frames"] = double(micros.size());
        state.counters["first_us"] = micros.empty() ? 0 : micros.front();
        std::vector<double> inPlay(micros.begin() + (micros.empty() ? 0 : 1), micros.end());
        std::sort(inPlay.begin(), inPlay.end());
        state.counters["median_us"] = inPlay.empty() ? 0 : inPlay[inPlay.size() / 2];
        state.counters["p99_us"] = inPlay.empty() ? 0 : inPlay[(inPlay.size() * 99 + 99) / 100 - 1];
        state.counters["worst_us"] = inPlay.empty() ? 0 : inPlay.back();
        if (view) filled.report(state, world.camera().outputWidth(), world.camera().outputHeight());
    }
}

// One benchmark per level and mode, named so that a filter picks either.
const bool registered = [] {
    for (int level = 1; level <= 5; ++level) {
        std::string scene = "level" + std::to_string(level);
        for (bool rendered : {false, true}) {
            std::string name = std::string("level_scene/") + (rendered ? "rendered/" : "headless/") + scene;
            benchmark::RegisterBenchmark(name.c_str(), LevelScene, scene, rendered)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

// A whole level as a child plays it: each of the five levels is loaded and the autoplay
// bot's pointer input plays it for 600 frames (10 s of game time). Only the game's own
// frame is timed (the bot's looking at the scene is not): `level_scene/headless/N` runs
// the frame alone, `level_scene/rendered/N` also draws it offscreen at 540 x 960 and waits
// for the GPU. Reports the median and the worst frame of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/bot.h"
#include "app/frame_view.h"
#include "app/game.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace {

constexpr int kFrames = 600;
constexpr int kFps = 60;

void LevelScene(benchmark::State& state, const std::string& scene, bool rendered) {
    for (auto _ : state) {
        app::Options options;
        options.dataDir = "/tmp/salon-bench-data";
        app::Game game(options);
        engine::World& world = game.world();
        world.log().setEcho(false);
        world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
        std::unique_ptr<app::FrameView> view;
        if (rendered) {
            std::string error;
            view = app::FrameView::createOffscreen(world, error);
            if (!view) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
        world.loadSceneNow(scene);

        std::vector<double> micros;
        micros.reserve(kFrames);
        app::autoplay::BotConfig config{.fps = kFps, .timeLimit = double(kFrames) / kFps};
        config.step = [&](float dt) {
            auto t0 = std::chrono::steady_clock::now();
            world.runFrame(dt);
            if (view) view->draw(world);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        };
        app::autoplay::Bot bot(world, app::autoplay::playbookFor(scene), config, [](const std::string&) {});
        bot.run();

        double total = 0;
        for (double us : micros) total += us;
        state.SetIterationTime(total * 1e-6);
        std::sort(micros.begin(), micros.end());
        state.counters["frames"] = double(micros.size());
        state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
        state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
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

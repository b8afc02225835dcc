// How often a child tapping at random gets through the parental gate: four taps a
// second at random points of the main menu for `hours` of game time. While the gate is
// open every tap lands anywhere on the screen. While it is closed, `back_at_once` taps
// the rate button (the worst case: straight back to the gate), `anywhere` goes on
// tapping anywhere, and a tap that leaves the menu (play, a solved gate) brings her back
// to it. Counts the openings and the passes (the store page or the grown-ups' screen
// opened) and reports passes per opening and per five hours of tapping. Run with
// --benchmark_filter=gate_random_taps.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "app/game.h"
#include "bench_game.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/platform/platform.h"
#include "game/family/parental_gate.h"

namespace {

constexpr float kFrame = 0.125f;  // a tap is a press frame and a release frame: 4 taps/s

void tapAt(engine::World& world, engine::Vec2 screen) {
    world.input().queuePointer(engine::PointerPhase::Down, screen);
    world.runFrame(kFrame);
    world.input().queuePointer(engine::PointerPhase::Up, screen);
    world.runFrame(kFrame);
}

void GateRandomTaps(benchmark::State& state) {
    const double hours = double(state.range(0));
    const bool backAtOnce = state.range(1) == 1;
    for (auto _ : state) {
        const std::unique_ptr<app::Game> game = bench::quietGame();
        engine::World& world = game->world();
        world.loadSceneNow("MainScene");
        for (int i = 0; i < 16; ++i) world.runFrame(kFrame);
        engine::Node* rate = world.find("RateButton");
        game::ParentalGate* gate = game::ParentalGate::in(world);
        if (!rate || !gate) {
            state.SkipWithError("the main menu has no rate button or no gate");
            return;
        }
        const engine::Camera& camera = world.camera();
        std::mt19937 fingers(7);
        std::uniform_real_distribution<float> x(0, camera.screenWidth()), y(0, camera.screenHeight());

        long openings = 0, consents = 0;
        const double end = world.time() + hours * 3600;
        while (world.time() < end) {
            bool open = gate->isOpen();
            if (open || !backAtOnce) tapAt(world, {x(fingers), y(fingers)});
            else tapAt(world, camera.worldToScreen(rate->position()));
            openings += !open && gate->isOpen();
            if (world.activeScene() == "MainScene") continue;
            consents += world.activeScene() == "ConsentScene";
            world.loadSceneNow("MainScene");
            world.runFrame(kFrame);
            rate = world.find("RateButton");
        }
        double passes = double(world.platform().openedUrls().size() + size_t(consents));
        state.counters["openings"] = double(openings);
        state.counters["passes"] = passes;
        state.counters["pass_per_opening"] = openings ? passes / double(openings) : 0;
        state.counters["passes_per_5h"] = passes * 5 / hours;
    }
}

BENCHMARK(GateRandomTaps)
    ->Name("gate_random_taps")
    ->ArgNames({"hours", "back_at_once"})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

// The cost of stepping tweens, next to its floor: a plain loop that does the same
// per-node work (advance a clock, fold it into a ping-pong, ease, write the position)
// with none of the bookkeeping. The tween system should stay within 2x of the floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/tweens/ease.h"
#include "engine/tweens/tweens.h"

namespace {

using namespace engine;

constexpr int kNodes = 10000;
constexpr int kSteps = 200;
constexpr float kDt = 1 / 60.f;

// Varied durations, so the nodes are not all in the same phase.
float durationOf(int i) { return 0.5f + 0.1f * float(i % 10); }
Vec3 targetOf(int i) { return {float(i % 100), float(i / 100), 0}; }

void reportPerTweenStep(benchmark::State& state, int tweens) {
    state.SetItemsProcessed(int64_t(state.iterations()) * tweens * kSteps);
    state.counters["per_tween_step"] =
        benchmark::Counter(double(tweens) * kSteps, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void tween_step(benchmark::State& state) {
    World world;
    for (int i = 0; i < kNodes; ++i) {
        Node& n = world.createNode("n");
        world.tweens().moveLocalTo(n, targetOf(i),
                                   {.duration = durationOf(i), .ease = Ease::InOutQuad, .loop = LoopMode::PingPong});
    }
    world.runFrame(kDt);  // the tweens capture their start and the frame counter moves past their birth
    for (auto _ : state)
        for (int s = 0; s < kSteps; ++s) world.tweens().advance(kDt);
    benchmark::DoNotOptimize(world.roots().back()->localPosition());
    reportPerTweenStep(state, kNodes);
}
BENCHMARK(tween_step)->Unit(benchmark::kMillisecond);

void tween_step_floor(benchmark::State& state) {
    World world;
    struct Plain {
        Node* node;
        double elapsed;
        float duration;
        Vec3 from, to;
    };
    std::vector<Plain> plain;
    for (int i = 0; i < kNodes; ++i) plain.push_back({&world.createNode("n"), 0.0, durationOf(i), {}, targetOf(i)});
    for (auto _ : state) {
        for (int s = 0; s < kSteps; ++s) {
            for (Plain& p : plain) {
                p.elapsed += kDt;
                if (p.elapsed >= 2.0 * p.duration) p.elapsed -= 2.0 * p.duration;
                double c = p.elapsed / p.duration;
                float t = float(c > 1.0 ? 2.0 - c : c);
                p.node->setLocalPosition(lerp(p.from, p.to, evaluate(Ease::InOutQuad, t)));
            }
        }
    }
    benchmark::DoNotOptimize(world.roots().back()->localPosition());
    reportPerTweenStep(state, kNodes);
}
BENCHMARK(tween_step_floor)->Unit(benchmark::kMillisecond);

// The share of a whole headless frame that 800 looping ping-pong tweens take.
void tween_frame_800(benchmark::State& state) {
    World world;
    world.log().setEcho(false);
    for (int i = 0; i < 800; ++i) {
        Node& n = world.createNode("n");
        world.tweens().moveLocalTo(n, targetOf(i),
                                   {.duration = durationOf(i), .ease = Ease::InOutQuad, .loop = LoopMode::PingPong});
    }
    world.runFrame(kDt);
    for (auto _ : state) world.runFrame(kDt);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(tween_frame_800)->Unit(benchmark::kMicrosecond);

// Making a tween that replaces the running one of its node, with N others running: the
// lookup goes through the index by node and kind, so the cost should not grow with N.
void tween_replace(benchmark::State& state) {
    World world;
    const int running = int(state.range(0));
    std::vector<Node*> nodes;
    for (int i = 0; i < running; ++i) {
        nodes.push_back(&world.createNode("n"));
        world.tweens().moveLocalTo(*nodes.back(), targetOf(i), {.duration = durationOf(i)});
    }
    int i = 0, turn = 0;
    for (auto _ : state) {
        world.tweens().moveLocalTo(*nodes[size_t(i)], {float(turn & 1), 0, 0}, {.duration = 2});
        if (++i < running) continue;
        i = 0;
        ++turn;
        state.PauseTiming();  // a frame's step drops the replaced ones, as in a game
        world.tweens().advance(0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(tween_replace)->Arg(100)->Arg(800)->Arg(8000)->Unit(benchmark::kNanosecond);

}  // namespace

// The W1 workload: a level-sized frame with no drawing. 400 sprites in 8 groups × 5
// subgroups, each with a looping ping-pong move and scale tween; a field of static
// circle triggers swept by 10 moving box triggers with bodies; 20 routines waiting on
// repeating 0.25 s waits. Reports the median µs per frame and the contact counts.
// `level_frame/200` is the fixed workload; `/2000` is the growth case (50 × 40 grid,
// tools sweeping the wider field), which should cost less than 3× the first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/tweens/tweens.h"

namespace {

using engine::Vec3;
constexpr float kPixel = 1.0f / 48.0f;  // 960 px screen height = 20 world units

struct Counts {
    long enters = 0, exits = 0;
};

class SweepingTool : public engine::Behaviour {
public:
    SweepingTool(int index, float fieldW, float fieldH, Counts& counts) : i_(index), w_(fieldW), h_(fieldH), counts_(counts) {}
    const char* typeName() const override { return "SweepingTool"; }
    void onUpdate() override {
        float t = float(world().time());
        node().setPosition({w_ / 2 + (w_ / 2 - 0.5f) * std::sin(1.3f * t + 0.7f * float(i_)),
                            h_ / 2 + (h_ / 2 - 0.5f) * std::sin(0.9f * t + 1.1f * float(i_)), 0});
    }
    void onContactBegin(engine::Trigger&) override { ++counts_.enters; }
    void onContactEnd(engine::Trigger&) override { ++counts_.exits; }

private:
    int i_;
    float w_, h_;
    Counts& counts_;
};

class Ticker : public engine::Behaviour {
public:
    const char* typeName() const override { return "Ticker"; }
    long ticks = 0;
    engine::Routine repeat() {
        for (;;) {
            co_await engine::wait(0.25f);
            ++ticks;
        }
    }
    void onStart() override { startRoutine(repeat()); }
};

void buildLevelFrame(engine::World& w, int columns, int rows, Counts& counts) {
    engine::Node& root = w.createNode("root");
    int n = 0;
    for (int g = 0; g < 8; ++g) {
        engine::Node& group = w.createNode("group", &root);
        group.setLocalPosition({(80 + 140 * float(g)) * kPixel, 60 * kPixel, 0});
        for (int s = 0; s < 5; ++s) {
            engine::Node& sub = w.createNode("sub", &group);
            sub.setLocalPosition({0, 120 * float(s) * kPixel, 0});
            for (int k = 0; k < 10; ++k, ++n) {
                engine::Node& sprite = w.createNode("sprite", &sub);
                Vec3 at{float(k % 5) * 22 * kPixel, float(k / 5) * 22 * kPixel, 0};
                sprite.setLocalPosition(at);
                sprite.add<engine::Sprite>().picture = "sparkle";
                engine::TweenOptions move{.duration = 0.8f + 0.003f * float(n), .ease = engine::Ease::InOutQuad,
                                          .loop = engine::LoopMode::PingPong};
                w.tweens().moveLocalTo(sprite, at + Vec3{30 * kPixel, 12 * kPixel, 0}, move);
                engine::TweenOptions scale{.duration = 0.5f + 0.002f * float(n), .ease = engine::Ease::InOutQuad,
                                           .loop = engine::LoopMode::PingPong};
                w.tweens().scaleTo(sprite, {1.3f, 1.3f, 1.3f}, scale);
            }
        }
    }
    for (int i = 0; i < columns * rows; ++i) {
        engine::Node& point = w.createNode("point");
        point.setLocalPosition({float(i % columns) + 0.5f, float(i / columns) + 0.5f, 0});
        point.add<engine::CircleTrigger>().radius = 0.3f;
    }
    for (int i = 0; i < 10; ++i) {
        engine::Node& tool = w.createNode("tool");
        tool.add<engine::Body>().gravityScale = 0;
        tool.add<engine::BoxTrigger>().size = {0.8f, 0.8f};
        tool.add<SweepingTool>(i, float(columns), float(rows), counts);
    }
    for (int i = 0; i < 20; ++i) w.createNode("ticker").add<Ticker>();
}

void LevelFrame(benchmark::State& state) {
    int triggers = int(state.range(0));
    int columns = triggers == 200 ? 20 : 50, rows = triggers / columns;
    engine::World w;
    w.log().setEcho(false);
    Counts counts;
    buildLevelFrame(w, columns, rows, counts);
    std::vector<double> micros;
    micros.reserve(3000);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        w.runFrame(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        micros.push_back(us);
        state.SetIterationTime(us * 1e-6);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["enters"] = double(counts.enters);
    state.counters["exits"] = double(counts.exits);
}
BENCHMARK(LevelFrame)->Name("level_frame")->Arg(200)->Arg(2000)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

class Plain : public engine::Behaviour {
public:
    const char* typeName() const override { return "Plain"; }
};

// Building a scene of 1,000 objects with a sprite and a behaviour each (the previous
// copy is torn down by the same load, as a real scene change does).
void SceneLoad(benchmark::State& state) {
    engine::World w;
    w.log().setEcho(false);
    w.scenes().add("thousand", [](engine::World& world) {
        engine::Node& root = world.createNode("root");
        for (int i = 0; i < 1000; ++i) {
            engine::Node& n = world.createNode("object", &root);
            n.setLocalPosition({float(i % 40) * 0.25f, float(i / 40) * 0.25f, 0});
            n.add<engine::Sprite>().picture = "sparkle";
            n.add<Plain>();
        }
    });
    for (auto _ : state) w.loadSceneNow("thousand");
}
BENCHMARK(SceneLoad)->Name("scene_load")->Unit(benchmark::kMicrosecond);

}  // namespace

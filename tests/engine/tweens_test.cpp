// Tweens and easing curves: the timing contract the game's scripts rely on (first
// advance, delays, loops, replacement, pause/stop by object) and the endings (exact
// landing, callbacks once, quiet drop with a destroyed node), driven by fixed frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/tweens/ease.h"
#include "engine/tweens/tweens.h"

namespace engine {
namespace {

// One frame at 60 a second, so n frames stand for n / 60 seconds: a one-second linear tween is
// half way after 30 frames and lands on the 60th. The step is not exact in binary, so tests that
// expect an ending on a given frame also demand that summed rounding does not push it to the next
// one.
constexpr float kDt = 1 / 60.f;

// Builds the curves by casting 0 to kEaseCount - 1, which relies on the enumerators being numbered
// from zero without gaps. A curve added beyond kEaseCount would go untested here.
std::vector<Ease> allEases() {
    std::vector<Ease> out;
    for (int i = 0; i < kEaseCount; ++i) out.push_back(Ease(i));
    return out;
}

// --- Easing curves ------------------------------------------------------------------------

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndKeepsItsName) {
    // The ends are compared exactly, not nearly, because a tween that lands through the curve
    // needs a true 1. Inputs outside 0 to 1 must be clamped: -0.5 gives 0 and 1.5 gives 1. The
    // last check sends each name back through easeFromName, so two curves sharing a name would
    // fail.
    for (Ease e : allEases()) {
        SCOPED_TRACE(easeName(e));
        EXPECT_EQ(evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(evaluate(e, 1.0f), 1.0f);
        EXPECT_EQ(evaluate(e, -0.5f), 0.0f);
        EXPECT_EQ(evaluate(e, 1.5f), 1.0f);
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
}

TEST(Ease, InIsOutMirroredAndInOutIsPointSymmetric) {
    // Catches a typo in any one formula: the three curves of a family must agree.
    const Ease families[][3] = {
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},       {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}, {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (auto& f : families) {
        SCOPED_TRACE(easeName(f[0]));
        for (int i = 1; i < 100; ++i) {
            float t = i / 100.0f;
            // Turning the out curve by half a turn gives the in curve. For InQuad at t = 0.25 both
            // sides are 0.0625, since OutQuad(0.75) is 0.9375.
            EXPECT_NEAR(evaluate(f[0], t), 1.0f - evaluate(f[1], 1.0f - t), 1e-5f) << "t=" << t;
            // The in-out curve is its own mirror image about the point (0.5, 0.5), so errors in
            // just one of its two halves show up here.
            EXPECT_NEAR(evaluate(f[2], t), 1.0f - evaluate(f[2], 1.0f - t), 1e-5f) << "t=" << t;
            // The in-out curve is the in curve squeezed into the first half (the textbook
            // in-out back and elastic use their own overshoot and period instead).
            bool ownConstants = f[0] == Ease::InBack || f[0] == Ease::InElastic;
            if (t < 0.5f && !ownConstants) {
                // For example InOutQuad(0.25) is 0.125, which is InQuad(0.5) = 0.25 halved. The
                // second half needs no check of its own, because the symmetry above ties it to the
                // first.
                EXPECT_NEAR(evaluate(f[2], t), evaluate(f[0], 2 * t) / 2, 1e-5f) << "t=" << t;
            }
        }
    }
}

// Fixes absolute values, since a family can be wrong as a whole and still agree with itself in the
// mirror test. The points have simple answers: OutExpo(0.1) is 1 - 2^-1 = 0.5, OutCirc(0.4) is
// sqrt(1 - 0.36) = 0.8, and OutSine(1/3) is the sine of 30 degrees.
TEST(Ease, KnownValues) {
    struct Case { Ease ease; float t, value; };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.5f, 0.5f},    {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutSine, 1 / 3.0f, 0.5f},
        {Ease::OutExpo, 0.1f, 0.5f},      {Ease::InOutExpo, 0.5f, 0.5f},     {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 1 / 2.75f, 1},  {Ease::InOutBounce, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f}, {Ease::InOutCirc, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(evaluate(c.ease, c.t), c.value, 1e-5f) << easeName(c.ease) << " at " << c.t;
}

TEST(Ease, ShapesOvershootWhereTheyShould) {
    // Samples 1001 points and returns the lowest and highest value seen. The search starts from 0
    // and 1, so a curve that stays in that range yields exactly {0, 1} and any other result
    // measures how far it overshoots.
    auto extremes = [](Ease e) {
        float lo = 0, hi = 1;
        for (int i = 0; i <= 1000; ++i) {
            float v = evaluate(e, i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.05f);
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        auto [lo, hi] = extremes(e);
        EXPECT_GE(lo, 0.0f) << easeName(e);
        EXPECT_LE(hi, 1.0f) << easeName(e);
    }
    // The plain families never go back.
    for (Ease e : allEases()) {
        std::string name = easeName(e);
        // The exceptions are picked by name, so a new curve is held to be rising unless its name
        // contains one of these words.
        if (name.find("Back") != std::string::npos || name.find("Bounce") != std::string::npos ||
            name.find("Elastic") != std::string::npos)
            continue;
        // Neighbours may be equal, because a very flat stretch can round to the same float twice;
        // only a step down fails.
        for (int i = 0; i < 1000; ++i) EXPECT_LE(evaluate(e, i / 1000.0f), evaluate(e, (i + 1) / 1000.0f)) << name;
    }
}

// Scripts pass these spellings as text, so they are a contract. Lookup ignores case but wants the
// whole name: one letter short of easeOutExpo, or an empty string, gives nullopt rather than a
// nearest match or a default curve.
TEST(Ease, NamesAreTheConventionalOnes) {
    EXPECT_EQ(easeFromName("linear"), Ease::Linear);
    EXPECT_EQ(easeFromName("easeInQuad"), Ease::InQuad);
    EXPECT_EQ(easeFromName("easeOutExpo"), Ease::OutExpo);
    EXPECT_EQ(easeFromName("easeInOutBounce"), Ease::InOutBounce);
    EXPECT_EQ(easeFromName("EASEOUTELASTIC"), Ease::OutElastic);
    EXPECT_EQ(easeFromName("easeOutExp"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
}

// --- Tweens -------------------------------------------------------------------------------

class TweensTest : public ::testing::Test {
protected:
    // With echo off the log still keeps its lines, which the fault tests read back through all().
    TweensTest() { world.log().setEcho(false); }
    // Runs whole world frames rather than advancing the tweens alone, so scripts, routines and
    // tweens take their turns in the order a game frame gives them. Several tests below depend on
    // that order.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kDt);
    }
    Tweens& tweens() { return world.tweens(); }
    // A linear curve makes progress equal to elapsed time over duration, so expected values can be
    // worked out straight from the frame count.
    static TweenOptions linear(float duration = 1.0f) { return {.duration = duration, .ease = Ease::Linear}; }

    // Must stay declared before node, whose initialiser calls into it; members are initialised in
    // the order of declaration.
    World world;
    Node& node = world.createNode("box");
};

// A script that does something to the world in its onUpdate, once.
class OnUpdate : public Behaviour {
public:
    explicit OnUpdate(std::function<void()> fn) : fn_(std::move(fn)) {}
    void onUpdate() override {
        // The function is moved out and fn_ emptied before the call, so later frames find nothing
        // to run, even if the call throws. The moved-out copy lives until the call returns.
        if (fn_) std::exchange(fn_, nullptr)();
    }
    const char* typeName() const override { return "OnUpdate"; }

private:
    std::function<void()> fn_;
};

TEST_F(TweensTest, DefaultsAreOneSecondOfOutExpoLandingExactlyOnTheTarget) {
    // Values for which start + (target - start) * 1 rounds away from the target.
    const Vec3 start{0.3f, 1.1f, 0.7f}, target{1.9f, 3.3f, 0.1f};
    node.setLocalPosition(start);
    int completed = 0;
    tweens().moveLocalTo(node, target, {.onComplete = [&] { ++completed; }});
    // Half way between 0.3 and 1.9 is the 1.1 expected for x. This pins the default curve and the
    // default duration together, since a change in either moves the value.
    frames(6);  // 0.1 s in: OutExpo(0.1) = 0.5
    EXPECT_NEAR(node.localPosition().x, 1.1f, 1e-4f);
    // This makes 59 frames, one short of a second: the tween must still be running. The next frame
    // is the 60th and has to land it.
    frames(53);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens().isTweening(node));
    frames(1);
    EXPECT_EQ(node.localPosition(), target);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens().count(), 0u);
    // Further frames must not call onComplete again.
    frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, EachTransformChannelReachesItsTarget) {
    // One row for each way of moving a node. The start and read functions let the same loop drive
    // all four, and initial is the value that read returns before the tween begins.
    struct Case {
        const char* name;
        std::function<TweenId(Tweens&, Node&, Vec3, TweenOptions)> start;
        std::function<Vec3(const Node&)> read;
        Vec3 initial;
    };
    const Case cases[] = {
        {"moveLocalTo", [](Tweens& t, Node& n, Vec3 v, TweenOptions o) { return t.moveLocalTo(n, v, std::move(o)); },
         [](const Node& n) { return n.localPosition(); }, {0, 0, 0}},
        {"moveTo", [](Tweens& t, Node& n, Vec3 v, TweenOptions o) { return t.moveTo(n, v, std::move(o)); },
         [](const Node& n) { return n.position(); }, {10, 5, 0}},
        {"scaleTo", [](Tweens& t, Node& n, Vec3 v, TweenOptions o) { return t.scaleTo(n, v, std::move(o)); },
         [](const Node& n) { return n.localScale(); }, {1, 1, 1}},
        {"rotateTo", [](Tweens& t, Node& n, Vec3 v, TweenOptions o) { return t.rotateTo(n, v, std::move(o)); },
         [](const Node& n) { return n.localRotation(); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        // The offset parent separates local from world reading: the child begins at (0, 0, 0)
        // locally but at (10, 5, 0) in the world, which is why moveTo has a different initial
        // value from moveLocalTo.
        Node& parent = w.createNode("parent");
        parent.setLocalPosition({10, 5, 0});
        Node& n = w.createNode("child", &parent);
        // The 360 matters for rotateTo. Angles are blended as plain numbers, so half way is 180
        // and the node makes a full turn; a shortest-path blend would not move it about z at all.
        Vec3 target{3, -2, 360};
        c.start(w.tweens(), n, target, linear());
        for (int i = 0; i < 30; ++i) w.runFrame(kDt);
        // For moveTo this is midway from (10, 5, 0) to (3, -2, 360), that is (6.5, 1.5, 180). The
        // looser tolerance on z below allows for its larger numbers.
        Vec3 half = c.read(n), expected = lerp(c.initial, target, 0.5f);
        EXPECT_NEAR(half.x, expected.x, 1e-3f);
        EXPECT_NEAR(half.y, expected.y, 1e-3f);
        EXPECT_NEAR(half.z, expected.z, 1e-2f);
        for (int i = 0; i < 30; ++i) w.runFrame(kDt);
        Vec3 end = c.read(n);
        EXPECT_NEAR(end.x, target.x, 1e-5f);
        EXPECT_NEAR(end.y, target.y, 1e-5f);
        EXPECT_NEAR(end.z, target.z, 1e-5f);
        EXPECT_EQ(w.tweens().count(), 0u);
    }
}

TEST_F(TweensTest, MoveToIsInWorldSpace) {
    Node& parent = world.createNode("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalRotation({0, 0, 90});
    node.setParent(&parent, false);
    // The target lies 4 above the parent in the world. Undoing the parent's quarter turn makes
    // that 4 along the parent's own x axis, hence the local x expected at the end.
    tweens().moveTo(node, {10, 4, 0}, linear());
    frames(60);
    EXPECT_NEAR(node.position().x, 10, 1e-4f);
    EXPECT_NEAR(node.position().y, 4, 1e-4f);
    EXPECT_NEAR(node.localPosition().x, 4, 1e-4f);  // the parent is turned a quarter
}

TEST_F(TweensTest, FirstAdvanceIsInTheFrameAfterCreation) {
    // Between frames: the next frame advances it.
    tweens().moveLocalTo(node, {60, 0, 0}, linear());
    // Sixty units in sixty frames is one unit a frame, so the position counts how many times the
    // tween has advanced.
    frames(1);
    EXPECT_NEAR(node.localPosition().x, 1, 1e-4f);

    // During frame n (from a script's onUpdate): frame n leaves it alone.
    Node& other = world.createNode("other");
    other.add<OnUpdate>([&] { tweens().moveLocalTo(other, {60, 0, 0}, linear()); });
    frames(1);
    // Had the tween advanced in the frame that created it, this would already be 1, and tweens
    // started by scripts would end a frame earlier than those started between frames.
    EXPECT_EQ(other.localPosition().x, 0);
    frames(1);
    EXPECT_NEAR(other.localPosition().x, 1, 1e-4f);
}

// A routine that moves its node for d seconds, waits d and moves it back, as the game's
// pieces do: the first leg must have landed when the routine turns it around.
class TwoLegs : public Behaviour {
public:
    const char* typeName() const override { return "TwoLegs"; }
    Routine there(float d, Ease ease) {
        // The tween and the wait are started at the same moment with the same length, so they run
        // out together. The routine then reads the position as it resumes, which shows whether the
        // tween was advanced first and whether both clocks round alike.
        world().tweens().moveLocalTo(node(), {2, 1, 0}, {.duration = d, .ease = ease});
        co_await wait(d);
        turnedAt = node().localPosition();
        world().tweens().moveLocalTo(node(), {0, 0, 0}, {.duration = d, .ease = ease});
        co_await wait(d);
        backAt = node().localPosition();
    }
    // Starts at a place neither leg ends at, so a routine that never got that far fails the
    // comparison instead of passing by chance.
    Vec3 turnedAt{-1, -1, -1}, backAt{-1, -1, -1};
};

TEST_F(TweensTest, ARoutineThatWaitedATweensDurationFindsItLanded) {
    struct Case {
        float duration;
        Ease ease;
        bool fromOnUpdate;  // started inside a frame rather than between frames
    };
    // The durations are mixed because most cannot be held exactly as a float, and sums of frame
    // steps may fall just short of or just past them. Starting inside a frame and between frames
    // are both covered, as the first advance differs.
    const Case cases[] = {{0.8f, Ease::OutCubic, false}, {0.6f, Ease::OutCubic, true},
                          {0.25f, Ease::Linear, true},   {1.0f, Ease::OutExpo, false},
                          {0.5f, Ease::InOutQuad, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s, " << easeName(c.ease) << ", in a frame "
                                        << c.fromOnUpdate);
        World w;
        w.log().setEcho(false);
        Node& n = w.createNode("piece");
        TwoLegs& legs = n.add<TwoLegs>();
        if (c.fromOnUpdate)
            n.add<OnUpdate>([&] { legs.startRoutine(legs.there(c.duration, c.ease)); });
        else
            legs.startRoutine(legs.there(c.duration, c.ease));
        // Enough frames for both legs plus four to spare for starting and resuming: a 0.25 s leg
        // gives 30 + 4 = 34.
        for (int i = 0; i < int(std::ceil(2 * c.duration * 60)) + 4; ++i) w.runFrame(kDt);
        EXPECT_EQ(legs.turnedAt, (Vec3{2, 1, 0}));
        EXPECT_EQ(legs.backAt, (Vec3{0, 0, 0}));
    }
}

TEST_F(TweensTest, DelayHoldsStillThenStartsFromWhereTheNodeIsThen) {
    // The delay takes 30 frames. The start is read when it runs out, not at this call, so the move
    // goes from 4 to 10 and is at 7 half way; a start stored now would give 5.
    tweens().moveLocalTo(node, {10, 0, 0}, {.duration = 1, .delay = 0.5f, .ease = Ease::Linear});
    frames(15);
    EXPECT_EQ(node.localPosition().x, 0);
    node.setLocalPosition({4, 0, 0});  // moved by someone else while the tween waits
    frames(15);
    EXPECT_NEAR(node.localPosition().x, 4, 1e-4f);
    frames(30);
    EXPECT_NEAR(node.localPosition().x, 7, 1e-3f);
    frames(30);
    EXPECT_EQ(node.localPosition().x, 10);
}

TEST_F(TweensTest, TimeLeftOverFromADelayCarriesIntoTheMove) {
    // After three frames of 0.1 s the clock stands at 0.3, which is 0.05 into the move and so 5 of
    // the 100 units. If the frame that ends the delay dropped its remainder, x would still be 0
    // and delayed tweens would end late.
    tweens().moveLocalTo(node, {100, 0, 0}, {.duration = 1, .delay = 0.25f, .ease = Ease::Linear});
    world.runFrame(0.1f);
    world.runFrame(0.1f);
    EXPECT_EQ(node.localPosition().x, 0);
    world.runFrame(0.1f);  // 0.05 s past the delay
    EXPECT_NEAR(node.localPosition().x, 5, 1e-3f);
}

TEST_F(TweensTest, PingPongReturnsToTheStartEveryTwoDurations) {
    node.setLocalPosition({1, 0, 0});
    // With no loops given the tween repeats without end, so it is still running after three
    // cycles. Repeating the check over several cycles also shows that the turning points do not
    // drift.
    tweens().moveLocalTo(node, {3, 0, 0}, {.duration = 0.5f, .ease = Ease::InOutQuad, .loop = LoopMode::PingPong});
    for (int cycle = 0; cycle < 3; ++cycle) {
        frames(30);
        EXPECT_NEAR(node.localPosition().x, 3, 1e-3f);
        frames(30);
        EXPECT_NEAR(node.localPosition().x, 1, 1e-3f);
    }
    EXPECT_TRUE(tweens().isTweening(node));
}

TEST_F(TweensTest, LoopsCountCyclesThenTheTweenEnds) {
    struct Case { LoopMode loop; int loops; int framesPerCycle; float end; };
    // A Loop cycle is one duration, 15 frames here, and ends at the target. A PingPong cycle is
    // there and back, 30 frames, and ends at the start. The rows thus take 45 and 60 frames.
    const Case cases[] = {{LoopMode::Loop, 3, 15, 1.0f}, {LoopMode::PingPong, 2, 30, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.loop));
        World w;
        Node& n = w.createNode("n");
        std::vector<float> values;
        int completed = 0;
        w.tweens().value(n, "v", 0, 1, [&](float v) { values.push_back(v); },
                         {.duration = 0.25f, .ease = Ease::Linear, .loop = c.loop, .loops = c.loops,
                          .onComplete = [&] { ++completed; }});
        // Stops one frame before the end, so the next one must be exactly the frame that completes
        // the tween.
        for (int i = 0; i < c.framesPerCycle * c.loops - 1; ++i) w.runFrame(kDt);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(w.tweens().isTweening(n));
        w.runFrame(kDt);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(values.back(), c.end);
        // The callback runs once in each advancing frame, the last one included, and not an extra
        // time when a cycle turns over.
        EXPECT_EQ(values.size(), size_t(c.framesPerCycle * c.loops));
        // A Loop restarts from the start value once per cycle boundary.
        if (c.loop == LoopMode::Loop) {
            int restarts = 0;
            for (size_t i = 1; i < values.size(); ++i) restarts += values[i] < values[i - 1];
            // Three loops have two boundaries between them; each shows as one drop in the recorded
            // values.
            EXPECT_EQ(restarts, c.loops - 1);
        }
        for (int i = 0; i < 30; ++i) w.runFrame(kDt);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(w.tweens().count(), 0u);
    }
}

TEST_F(TweensTest, ALongFrameEndsSeveralCycles) {
    int completed = 0;
    tweens().moveLocalTo(node, {1, 0, 0}, {.duration = 0.1f, .ease = Ease::Linear, .loop = LoopMode::Loop,
                                           .loops = 4, .onComplete = [&] { ++completed; }});
    // Leftover time passes through as many cycles as it covers: two whole ones end and the third
    // is half done. The second frame brings the total to 0.5 s, past the 0.4 s of four cycles, so
    // it ends at the target with a single onComplete for the whole tween.
    world.runFrame(0.25f);  // 2.5 cycles
    EXPECT_NEAR(node.localPosition().x, 0.5f, 1e-3f);
    world.runFrame(0.25f);
    EXPECT_EQ(node.localPosition().x, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ZeroDurationLandsAtTheFirstAdvance) {
    int completed = 0;
    // With no duration there is nothing to divide the elapsed time by, so the tween has to go
    // straight to its target; a 0 / 0 would leave a scale that fails the exact comparison.
    tweens().scaleTo(node, {2, 2, 2}, {.duration = 0, .onComplete = [&] { ++completed; }});
    frames(1);
    EXPECT_EQ(node.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ANewTweenOfTheSameKindReplacesTheRunningOne) {
    bool firstCompleted = false;
    TweenId first = tweens().moveLocalTo(node, {10, 0, 0}, {.ease = Ease::Linear, .onComplete = [&] { firstCompleted = true; }});
    frames(30);
    float halfway = node.localPosition().x;
    TweenId second = tweens().moveLocalTo(node, {10, 10, 0}, linear());
    EXPECT_NE(first, second);
    EXPECT_FALSE(tweens().isRunning(first));
    EXPECT_EQ(tweens().count(&node), 1u);
    frames(30);
    // The first tween stopped near 5, so half of the remaining way gives about 7.5. The replaced
    // tween does not complete, and its onComplete stays silent.
    EXPECT_NEAR(node.localPosition().x, halfway + (10 - halfway) / 2, 1e-3f);  // starts where the first stopped
    frames(30);
    EXPECT_EQ(node.localPosition(), (Vec3{10, 10, 0}));
    EXPECT_FALSE(firstCompleted);
}

// Replacement looks its tween up by object and kind; the lookup must stay right while
// other tweens end, the list closes up behind them and new tweens take their places.
TEST_F(TweensTest, ReplacementFindsItsOwnTweenAfterOthersEndAroundIt) {
    std::vector<Node*> nodes;
    std::vector<TweenId> ids;
    for (int i = 0; i < 40; ++i) {
        // The nodes share one name on purpose: tweens are told apart by object, not by what it is
        // called.
        nodes.push_back(&world.createNode("n"));
        // Odd nodes get 0.1 s and end within 6 frames; even ones get 2 s and are still running
        // after the 10 below, so endings are scattered through the whole list.
        ids.push_back(tweens().moveLocalTo(*nodes.back(), {float(i), 0, 0}, linear(i % 2 ? 0.1f : 2.0f)));
    }
    frames(10);  // the short ones have ended
    // Stops nodes 0, 4, ... 36. What remains is nodes 2, 6, ... 38, ten tweens, which the later
    // loops visit.
    for (int i = 0; i < 40; i += 4) tweens().stop(*nodes[size_t(i)]);
    std::vector<Node*> newcomers;
    for (int i = 0; i < 12; ++i) {
        newcomers.push_back(&world.createNode("new"));
        tweens().scaleTo(*newcomers.back(), {2, 2, 2}, linear(0.5f));
    }
    for (int i = 2; i < 40; i += 4) {
        Node& n = *nodes[size_t(i)];
        // Repeating the request must return the old id, which proves that the lookup reached this
        // node's own entry. The different target after it then has to replace that entry and no
        // other.
        EXPECT_EQ(tweens().moveLocalTo(n, {float(i), 0, 0}, linear(2.0f)), ids[size_t(i)]) << "node " << i;
        TweenId next = tweens().moveLocalTo(n, {float(i), 5, 0}, linear(1.0f));
        EXPECT_FALSE(tweens().isRunning(ids[size_t(i)])) << "node " << i;
        EXPECT_TRUE(tweens().isRunning(next)) << "node " << i;
        EXPECT_EQ(tweens().count(&n), 1u) << "node " << i;
    }
    EXPECT_EQ(tweens().count(), 10u + 12u);
    frames(120);
    for (int i = 2; i < 40; i += 4) EXPECT_EQ(nodes[size_t(i)]->localPosition(), (Vec3{float(i), 5, 0})) << "node " << i;
    for (Node* n : newcomers) EXPECT_EQ(n->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, WorldAndLocalMovesAreOneKind) {
    TweenId worldMove = tweens().moveTo(node, {5, 0, 0});
    tweens().moveLocalTo(node, {-5, 0, 0});
    // Both calls write the node's position, so two running at once would overwrite each other each
    // frame.
    EXPECT_FALSE(tweens().isRunning(worldMove));
    EXPECT_EQ(tweens().count(&node), 1u);
}

TEST_F(TweensTest, ValueTweensOnDifferentChannelsRunSideBySide) {
    float a = 0, b = 0;
    tweens().value(node, "alpha", 0, 1, [&](float v) { a = v; }, linear());
    TweenId firstB = tweens().value(node, "glow", 0, 1, [&](float v) { b = v; }, linear());
    frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    // The channel name is part of what identifies a value tween. The new one restarts glow from 1
    // downwards and is at 0.5 again after 30 frames, while alpha runs on undisturbed to 1.
    tweens().value(node, "glow", 1, 0, [&](float v) { b = v; }, linear());  // same channel: replaces
    EXPECT_FALSE(tweens().isRunning(firstB));
    EXPECT_EQ(tweens().count(&node), 2u);
    frames(30);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
}

TEST_F(TweensTest, AnIdenticalRequestIsIgnoredAndTheRunningOneGoesOn) {
    int firstCompleted = 0, secondCompleted = 0;
    TweenOptions options = linear();
    options.loops = 3;  // means nothing without a loop mode, and must not make the requests differ
    options.onComplete = [&] { ++firstCompleted; };
    TweenId first = tweens().moveLocalTo(node, {6, 0, 0}, options);
    frames(30);
    options.onComplete = [&] { ++secondCompleted; };
    // Callbacks take no part in the comparison. The ignored request's onComplete is dropped, so
    // repeating a request does not swap the callback of the running tween.
    EXPECT_EQ(tweens().moveLocalTo(node, {6, 0, 0}, options), first);
    frames(30);  // not restarted: it ends on time
    EXPECT_EQ(node.localPosition().x, 6);
    EXPECT_EQ(firstCompleted, 1);
    EXPECT_EQ(secondCompleted, 0);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, AnyDifferenceMakesARequestNew) {
    // Looping is on in the base so that a different loop count really changes the request; without
    // a loop mode it would be disregarded.
    const TweenOptions base{.duration = 1, .delay = 0, .ease = Ease::Linear, .loop = LoopMode::Loop, .loops = 3};
    struct Case { const char* what; Vec3 target; TweenOptions options; };
    std::vector<Case> cases = {{"target", {7, 0, 0}, base}};
    // Each added case keeps the target and changes one option, so a failure names the very field
    // that the comparison overlooks.
    auto vary = [&](const char* what, auto change) {
        TweenOptions o = base;
        change(o);
        cases.push_back({what, {6, 0, 0}, o});
    };
    vary("duration", [](TweenOptions& o) { o.duration = 2; });
    vary("delay", [](TweenOptions& o) { o.delay = 0.1f; });
    vary("ease", [](TweenOptions& o) { o.ease = Ease::InQuad; });
    vary("loop", [](TweenOptions& o) { o.loop = LoopMode::PingPong; });
    vary("loops", [](TweenOptions& o) { o.loops = 4; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Node& n = w.createNode("n");
        TweenId first = w.tweens().moveLocalTo(n, {6, 0, 0}, base);
        w.runFrame(kDt);
        // The control: an equal request is still ignored once the tween is under way, so the new
        // id that follows comes from the changed field alone.
        EXPECT_EQ(w.tweens().moveLocalTo(n, {6, 0, 0}, base), first);
        TweenId second = w.tweens().moveLocalTo(n, c.target, c.options);
        EXPECT_NE(second, first);
        EXPECT_FALSE(w.tweens().isRunning(first));
        EXPECT_TRUE(w.tweens().isRunning(second));
    }
}

TEST_F(TweensTest, PauseByObjectHoldsTweensStartedElsewhereAndKeepsTheirTime) {
    Node& director = world.createNode("director");
    float value = 0;
    // The tweens are started by the director's script but act on node. Pausing goes by the object
    // being moved, whoever started the tween.
    director.add<OnUpdate>([&] {
        tweens().moveLocalTo(node, {2, 0, 0}, linear());
        tweens().value(node, "v", 0, 1, [&](float v) { value = v; }, linear());
    });
    frames(31);  // the frame that started them, then 30 advancing ones
    tweens().pause(node);
    Vec3 held = node.localPosition();
    // Longer than the whole tween, so time that kept counting during the pause would make it jump
    // to the end on resuming. Instead the remaining 30 frames are still needed.
    frames(100);
    EXPECT_EQ(node.localPosition(), held);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_TRUE(tweens().isTweening(node));
    tweens().resume(node);
    frames(29);
    EXPECT_LT(node.localPosition().x, 2);
    frames(1);
    EXPECT_EQ(node.localPosition().x, 2);
    EXPECT_EQ(value, 1);
}

TEST_F(TweensTest, StopByObjectLeavesItWhereItIsAndLeavesOthersAlone) {
    Node& other = world.createNode("other");
    int completed = 0;
    auto done = [&] { ++completed; };
    tweens().moveLocalTo(node, {6, 0, 0}, {.ease = Ease::Linear, .onComplete = done});
    tweens().scaleTo(node, {3, 3, 3}, {.ease = Ease::Linear, .onComplete = done});
    tweens().moveLocalTo(other, {6, 0, 0}, {.ease = Ease::Linear, .onComplete = done});
    frames(30);
    tweens().stop(node);
    Vec3 pos = node.localPosition(), scale = node.localScale();
    EXPECT_FALSE(tweens().isTweening(node));
    frames(60);
    EXPECT_EQ(node.localPosition(), pos);
    EXPECT_EQ(node.localScale(), scale);
    EXPECT_EQ(other.localPosition().x, 6);
    // The one completion belongs to the other node; the two stopped tweens end without calling
    // theirs.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, StopByIdStopsOnlyThatTween) {
    TweenId move = tweens().moveLocalTo(node, {6, 0, 0}, linear());
    tweens().scaleTo(node, {3, 3, 3}, linear());
    frames(30);
    tweens().stop(move);
    frames(30);
    EXPECT_NEAR(node.localPosition().x, 3, 1e-3f);
    EXPECT_EQ(node.localScale(), (Vec3{3, 3, 3}));
    tweens().stop(move);  // stale: nothing happens
    // A default id names no tween and must be accepted just like a stale one, so callers can stop
    // an id they never filled.
    tweens().stop(TweenId{});
}

TEST_F(TweensTest, PunchAndShakeMoveAroundRestAndEndExactlyThere) {
    struct Case {
        const char* name;
        std::function<void(Tweens&, Node&, Vec3)> start;
        std::function<Vec3(const Node&)> read;
        bool shake;
    };
    const Case cases[] = {
        {"punchPosition", [](Tweens& t, Node& n, Vec3 a) { t.punchPosition(n, a); }, [](const Node& n) { return n.localPosition(); }, false},
        {"punchScale", [](Tweens& t, Node& n, Vec3 a) { t.punchScale(n, a); }, [](const Node& n) { return n.localScale(); }, false},
        {"shakePosition", [](Tweens& t, Node& n, Vec3 a) { t.shakePosition(n, a); }, [](const Node& n) { return n.localPosition(); }, true},
        {"shakeScale", [](Tweens& t, Node& n, Vec3 a) { t.shakeScale(n, a); }, [](const Node& n) { return n.localScale(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Node& n = w.createNode("n");
        // Rest values that binary floats cannot hold exactly, so an ending that adds and subtracts
        // offsets instead of restoring the stored rest could miss the exact comparison at the end.
        n.setLocalPosition({0.3f, -0.7f, 0});
        n.setLocalScale({1.1f, 0.9f, 1});
        Vec3 rest = c.read(n), amount{0.5f, 0.25f, 0};
        c.start(w.tweens(), n, amount);
        float furthest = 0;
        bool wentPositive = false, wentNegative = false;
        for (int i = 1; i < 60; ++i) {
            w.runFrame(kDt);
            Vec3 d = c.read(n) - rest;
            // The swing allowed shrinks in a straight line to zero over the default second: at
            // frame 30 x may be at most 0.25 from rest.
            float envelope = 1.0f - i / 60.0f;
            EXPECT_LE(std::abs(d.x), amount.x * envelope + 1e-4f) << "frame " << i;
            EXPECT_LE(std::abs(d.y), amount.y * envelope + 1e-4f) << "frame " << i;
            EXPECT_EQ(d.z, 0);
            furthest = std::max(furthest, std::abs(d.x));
            wentPositive |= d.x > 0.01f;
            wentNegative |= d.x < -0.01f;
            // Only a punch has a promised direction; a shake may set out either way.
            if (i == 1 && !c.shake) {
                EXPECT_GT(d.x, 0) << "a punch leaves toward +amount";
            }
        }
        // Without a lower bound, a tween that never moved the node would satisfy the envelope
        // above.
        EXPECT_GT(furthest, amount.x * 0.3f);
        EXPECT_TRUE(wentPositive && wentNegative);
        w.runFrame(kDt);
        EXPECT_EQ(c.read(n), rest);
        EXPECT_EQ(w.tweens().count(), 0u);
    }
}

TEST_F(TweensTest, ShakeReplaysWithTheSameSeed) {
    auto trace = [](uint64_t seed) {
        // The shake has to draw its randomness from the world's seed. Equal seeds must then repeat
        // the path exactly, and the comparison with another seed shows that the seed is used at
        // all.
        World w({.seed = seed});
        Node& n = w.createNode("n");
        w.tweens().shakePosition(n, {1, 1, 0});
        std::vector<float> xs;
        for (int i = 0; i < 30; ++i) {
            w.runFrame(kDt);
            xs.push_back(n.localPosition().x);
        }
        return xs;
    };
    EXPECT_EQ(trace(7), trace(7));
    EXPECT_NE(trace(7), trace(8));
}

TEST_F(TweensTest, ValueTweenReportsFromThroughTo) {
    std::vector<float> values;
    int completed = 0;
    tweens().value(node, "fill", 2, 8, [&](float v) { values.push_back(v); },
                   {.duration = 0.5f, .ease = Ease::Linear, .onComplete = [&] { ++completed; }});
    // Runs 10 frames past the end, and those must add no values. From 2 to 8 in 30 frames is 0.2 a
    // frame, so the first value reported is 2.2, not the start itself, and the last is exactly 8.
    frames(40);
    ASSERT_EQ(values.size(), 30u);
    EXPECT_NEAR(values.front(), 2.2f, 1e-4f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_EQ(values.back(), 8);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ATweenEndsQuietlyWithItsNode) {
    int calls = 0;
    tweens().moveLocalTo(node, {5, 0, 0}, {.onComplete = [&] { ++calls; }});
    tweens().value(node, "v", 0, 1, [&](float) { ++calls; }, {.onComplete = [&] { ++calls; }});
    frames(10);
    // The value tween's updates have been counted until now; from here a single call is a failure.
    calls = 0;
    // Destroyed during a frame, before the tweens advance: they must not touch it then.
    Node& killer = world.createNode("killer");
    killer.add<OnUpdate>([&] { world.destroy(node); });
    frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens().count(), 0u);
    frames(60);
    EXPECT_EQ(calls, 0);
    // Losing its node is a normal way for a tween to end, so nothing is logged.
    EXPECT_TRUE(world.log().all().empty());
}

TEST_F(TweensTest, ANewTweenOnADyingNodeIsNotStarted) {
    world.destroy(node);
    // The returned id tests false, so a caller can tell that nothing was started. The call relies
    // on the node object outliving destroy() itself, since it is still passed by reference here.
    EXPECT_FALSE(tweens().moveLocalTo(node, {1, 0, 0}));
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, OnCompleteCanStartTheNextTweenOnTheSameNode) {
    std::vector<Vec3> path{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    size_t leg = 0;
    // Each tween gets a copy of this function, but the copy still refers to next, leg and path by
    // reference, so they must outlive the frames run below.
    std::function<void()> next = [&] {
        if (leg < path.size()) tweens().moveLocalTo(node, path[leg++], {.duration = 0.25f, .onComplete = next});
    };
    next();
    // Three legs of 15 frames make 45, so one frame is left of the third. A pause between legs
    // would show as a later ending.
    frames(44);  // each leg takes 15 frames and starts advancing in the frame after the last one ended
    EXPECT_EQ(leg, 3u);
    EXPECT_TRUE(tweens().isTweening(node));
    frames(1);
    EXPECT_EQ(node.localPosition(), (Vec3{0, 1, 0}));
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, OnCompleteCanRestartTheSameRequest) {
    // The ending tween is no longer running, so the same request starts a new one.
    int completed = 0;
    std::function<void()> again = [&] {
        ++completed;
        tweens().moveLocalTo(node, {1, 0, 0}, {.duration = 0.1f, .onComplete = again});
    };
    tweens().moveLocalTo(node, {1, 0, 0}, {.duration = 0.1f, .onComplete = again});
    frames(60);  // one ending every 6 frames
    // From the second round on the node already stands at the target, yet each tween still takes
    // its full 6 frames: 60 / 6 = 10 endings. The tenth has started the one still counted below.
    EXPECT_EQ(completed, 10);
    EXPECT_EQ(tweens().count(&node), 1u);
}

TEST_F(TweensTest, TheLastOnUpdateCanRestartTheSameRequest) {
    // On its last update the tween has finished: the same request is new, not ignored.
    int restarts = 0;
    std::function<void(float)> update = [&](float v) {
        // Comparing with 1 exactly works because the last update reports the target itself, not a
        // rounded value near it.
        if (v == 1 && restarts < 3) {
            ++restarts;
            tweens().value(node, "v", 0, 1, update, linear(0.1f));
        }
    };
    tweens().value(node, "v", 0, 1, update, linear(0.1f));
    // The first run and three restarts, 6 frames each. A restart refused as identical to the
    // ending tween would leave the count short.
    frames(6 * 4);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, OnUpdateCanReplaceItsOwnTweenAndDestroyNodes) {
    Node& victim = world.createNode("victim");
    tweens().moveLocalTo(victim, {9, 0, 0});
    bool firstCompleted = false;
    float last = -1;
    tweens().value(node, "v", 0, 1,
                   [&](float v) {
                       // From half way on the callback destroys another tween's node and replaces
                       // the very tween it is running for. The replacement means it gets here
                       // once, and the old tween must neither go on nor complete after the
                       // callback returns.
                       if (v < 0.5f) return;
                       world.destroy(victim);
                       tweens().value(node, "v", 10, 20, [&](float w) { last = w; }, linear(0.1f));
                   },
                   {.ease = Ease::Linear, .onComplete = [&] { firstCompleted = true; }});
    frames(120);
    EXPECT_FALSE(firstCompleted);
    EXPECT_EQ(last, 20);
    EXPECT_EQ(tweens().count(), 0u);
    EXPECT_EQ(world.findByName("victim"), nullptr);
}

TEST_F(TweensTest, OnUpdateCanStartManyTweensWhileTheListIsWalked) {
    // Growing the list moves its entries; the callback being run must survive that. Its
    // capture is one pointer, small enough to be stored inside the callable itself.
    struct State {
        Tweens* tweens;
        std::vector<Node*> others;
        int calls = 0;
    } state{&tweens(), {}};
    for (int i = 0; i < 200; ++i) state.others.push_back(&world.createNode("n" + std::to_string(i)));
    tweens().value(node, "v", 0, 1,
                   [s = &state](float) {
                       // s is read again on each turn of the loop, after earlier turns may already
                       // have grown the list. A callable that moved away during its own call would
                       // therefore read a bad pointer here.
                       if (++s->calls == 1)
                           for (Node* o : s->others) s->tweens->moveLocalTo(*o, {1, 0, 0}, linear(0.1f));
                   },
                   linear(0.5f));
    frames(30);
    EXPECT_EQ(state.calls, 30);
    for (Node* o : state.others) EXPECT_EQ(o->localPosition().x, 1);
}

TEST_F(TweensTest, ACallbackFaultIsOneLineAndStopsOnlyThatTween) {
    Node& other = world.createNode("other");
    // Thrown on the first advance. The tween is stopped there, which is why 90 frames log one line
    // and not one a frame.
    tweens().value(node, "v", 0, 1, [](float) { throw SceneFault("index 7 is outside the array"); });
    // Thrown after the node has landed, so the position is still expected at the target. Each
    // logged line names the node and carries the fault's own message.
    tweens().moveLocalTo(other, {1, 0, 0}, {.onComplete = [] { throw SceneFault("no child named lid"); }});
    frames(90);
    auto lines = world.log().all();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("box"), std::string::npos);
    EXPECT_NE(lines[0].find("index 7"), std::string::npos);
    EXPECT_NE(lines[1].find("other"), std::string::npos);
    EXPECT_NE(lines[1].find("lid"), std::string::npos);
    EXPECT_EQ(other.localPosition().x, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(TweensTest, BadOptionsAreAFaultOfTheScene) {
    // NaN compares false with everything, so a plain test for a negative number lets it through;
    // it needs a check of its own.
    const float nan = std::nanf("");
    struct Case { const char* what; Vec3 target; TweenOptions options; };
    const Case cases[] = {
        {"negative duration", {1, 0, 0}, {.duration = -1}},
        {"duration not a number", {1, 0, 0}, {.duration = nan}},
        {"negative delay", {1, 0, 0}, {.delay = -0.5f}},
        {"looping with no duration", {1, 0, 0}, {.duration = 0, .loop = LoopMode::Loop}},
        {"zero loops", {1, 0, 0}, {.loop = LoopMode::PingPong, .loops = 0}},
        {"target not a number", {nan, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.log().setEcho(false);
        Node& n = w.createNode("lid");
        // The fault does not reach the caller as an exception: the call returns an empty id and
        // logs one line with the node's name and the method, so a scene's author can find the bad
        // request.
        EXPECT_FALSE(w.tweens().moveLocalTo(n, c.target, c.options));
        EXPECT_EQ(w.tweens().count(), 0u);
        auto lines = w.log().all();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("lid"), std::string::npos);
        EXPECT_NE(lines[0].find("moveLocalTo"), std::string::npos);
        // One frame more shows that the refused request left nothing behind to move the node.
        w.runFrame(kDt);
        EXPECT_EQ(n.localPosition(), (Vec3{}));
    }
}

TEST_F(TweensTest, ClearDropsEverythingQuietly) {
    int completed = 0;
    tweens().moveLocalTo(node, {1, 0, 0}, {.onComplete = [&] { ++completed; }});
    // Unlike an ending, clearing neither lands the node on its target nor calls onComplete, and
    // 120 frames are well past the default second.
    tweens().clear();
    frames(120);
    EXPECT_EQ(node.localPosition(), (Vec3{}));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweensTest, TwoRunsWithTheSameSeedEndInTheSameState) {
    auto run = [](uint64_t seed) {
        World w({.seed = seed});
        std::vector<Node*> nodes;
        for (int i = 0; i < 8; ++i) {
            Node& n = w.createNode("n" + std::to_string(i));
            nodes.push_back(&n);
            // Each node gets its own duration, curve and shake delay. Casting i * 3 reaches 21 at
            // most, which must stay below kEaseCount.
            w.tweens().moveLocalTo(n, {float(i), 1, 0}, {.duration = 0.3f + 0.1f * i, .ease = Ease(i * 3),
                                                         .loop = LoopMode::PingPong});
            w.tweens().shakeScale(n, {0.2f, 0.2f, 0}, {.duration = 0.7f, .delay = 0.05f * i});
        }
        // 47 frames is about 0.78 s, a point where the shakes of the first two nodes have ended
        // and the others are under way, so the compared state holds finished and unfinished
        // tweens. The floats are compared exactly, as replaying a run needs.
        for (int f = 0; f < 47; ++f) w.runFrame(kDt);
        std::vector<float> state;
        for (Node* n : nodes)
            for (Vec3 v : {n->localPosition(), n->localScale()}) state.insert(state.end(), {v.x, v.y, v.z});
        return state;
    };
    EXPECT_EQ(run(3), run(3));
}

}  // namespace
}  // namespace engine

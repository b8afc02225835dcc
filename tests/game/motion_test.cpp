// The looping motion components on one-object fixtures, in exact 1/60 s frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/motion/heart_beat_animation_effect.h"
#include "game/motion/move_helper_gen.h"
#include "game/motion/rotate.h"
#include "game/motion/rotate_helper.h"
#include "game/motion/scale_helper2.h"
#include "game/motion/shake_position.h"
#include "support/shell_play.h"

namespace {

using engine::Vec3;

// The tolerance applies to each axis on its own, so a failure names the axis that is off. The
// default leaves room for float rounding in the tweens.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// `world` is declared first because `play` and `thing` are built from it. GoogleTest constructs a
// new fixture for each test, so no tween, physics step or pose carries over from one test to the
// next.
class Motion : public ::testing::Test {
protected:
    Motion() { world.log().setEcho(false); }
    engine::World world;
    test::Player play{world};
    engine::Node& thing = world.createNode("thing");
};

TEST_F(Motion, TweenHelpersReachTheirTargetAndPingPongBack) {
    auto& move = thing.add<game::MoveHelperGen>();
    // The component is switched off while its fields are set, so the enable below starts a tween
    // that has the final values.
    move.setEnabled(false);
    move.FinalScale = {2, 0, 0};
    move.loopType = engine::LoopMode::PingPong;
    move.time = 0.5f;
    move.setEnabled(true);
    // Each leg lasts 0.5 s, so after 0.25 s a linear move to x = 2 has reached 1. The second leg
    // then runs from 2 back to 0.
    play.seconds(0.25f);
    expectNear(thing.localPosition(), {1, 0, 0});  // linear by default
    play.seconds(0.25f);
    expectNear(thing.localPosition(), {2, 0, 0});
    play.seconds(0.5f);
    expectNear(thing.localPosition(), {0, 0, 0});
}

TEST_F(Motion, ScaleHelperWithoutLoopScalesOnceAndStays) {
    auto& pulse = thing.add<game::ScaleHelper2>();
    pulse.setEnabled(false);
    pulse.FinalScale = {1.5f, 1.5f, 1};
    pulse.setEnabled(true);
    play.seconds(1.0f);
    expectNear(thing.localScale(), {1.5f, 1.5f, 1});
    // The two extra seconds would expose a loop, since a repeated or reversed tween would have
    // moved the scale off 1.5.
    play.seconds(2.0f);
    expectNear(thing.localScale(), {1.5f, 1.5f, 1});
}

TEST_F(Motion, DisabledScaleHelperPausesATweenOtherCodeStartedAndEnablingResumesIt) {
    auto& pulse = thing.add<game::ScaleHelper2>();
    pulse.setEnabled(false);
    pulse.FinalScale = {2, 2, 1};
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.setEnabled(true);
    // A tool flying home, started by someone else.
    world.tweens().moveLocalTo(thing, {4, 0, 0}, {.duration = 1.0f, .ease = engine::Ease::Linear});
    // Half of the one-second linear flight to x = 4 gives x = 2, and half a second of flight
    // remains.
    play.seconds(0.5f);
    Vec3 where = thing.localPosition(), size = thing.localScale();
    EXPECT_NEAR(where.x, 2.0f, 1e-3f);

    pulse.setEnabled(false);
    // The pause outlasts the remaining half second, so a flight that had kept going would already
    // be at x = 4.
    play.seconds(1.0f);
    expectNear(thing.localPosition(), where);
    expectNear(thing.localScale(), size);

    pulse.setEnabled(true);
    // Only the unfinished half second is played. A flight restarted from x = 2 with its full
    // duration would reach just 3 here.
    play.seconds(0.5f);
    expectNear(thing.localPosition(), {4, 0, 0});
}

TEST_F(Motion, RemovingAScaleHelperEndsItsPulseButNotTheOtherTweens) {
    auto& pulse = thing.add<game::ScaleHelper2>();
    pulse.setEnabled(false);
    pulse.FinalScale = {2, 2, 1};
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.setEnabled(true);
    world.tweens().moveLocalTo(thing, {4, 0, 0}, {.duration = 1.0f, .ease = engine::Ease::Linear});
    play.seconds(0.25f);
    world.destroy(pulse);
    // One frame passes before the size is sampled, so the removal has taken effect and the
    // reference is the scale the pulse left behind.
    play.frames();
    Vec3 size = thing.localScale();
    play.seconds(0.75f);
    expectNear(thing.localScale(), size);           // the pulse is over
    expectNear(thing.localPosition(), {4, 0, 0});   // the flight home went on
}

TEST_F(Motion, RotateHelperTurnsToAWorldRotationAfterItsDelay) {
    engine::Node& parent = world.createNode("parent");
    parent.setLocalRotation({0, 0, 30});
    // With false the node keeps its local pose, so its world rotation starts at the parent's 30
    // degrees.
    thing.setParent(&parent, false);
    auto& turn = thing.add<game::RotateHelper>();
    turn.setEnabled(false);
    turn.FinalScale = {0, 0, 90};
    turn.delay = 0.5f;
    turn.setEnabled(true);
    play.seconds(0.5f);
    EXPECT_NEAR(thing.rotation().z, 30.0f, 1e-3f);
    play.seconds(1.0f);
    // The target is a world angle: under a parent turned by 30 degrees, a local target of 90 would
    // read as 120 here.
    EXPECT_NEAR(thing.rotation().z, 90.0f, 1e-3f);
}

TEST_F(Motion, RotateSpinsPerPhysicsStep) {
    thing.add<game::Rotate>().speed = 2.0f;
    play.seconds(1.0f);
    EXPECT_EQ(world.physicsSteps(), 50u);
    // The speed counts degrees per physics step: 50 steps of 2 give 100, where turning on each of
    // the 60 frames would give 120.
    EXPECT_FLOAT_EQ(thing.localRotation().z, 100.0f);
}

TEST_F(Motion, ShakePositionJoltsEveryTwoSecondsWhileEnabled) {
    auto& shake = thing.add<game::ShakePosition>();
    EXPECT_TRUE(shake.isRunning);
    // The highest point of each second: a jolt at 0 s, rest, a jolt at 2 s.
    float highest[3] = {};
    // Each window of 60 frames is one second. The maximum starts at 0, so a second spent at rest
    // leaves exactly 0.
    for (float& h : highest)
        for (int i = 0; i < 60; ++i) {
            play.frames();
            h = std::max(h, thing.localPosition().y);
        }
    EXPECT_GT(highest[0], 0.2f);
    EXPECT_EQ(highest[1], 0.0f);
    EXPECT_GT(highest[2], 0.2f);
}

TEST_F(Motion, ShakePositionDisabledDuringItsWaitJoltsNoMore) {
    auto& shake = thing.add<game::ShakePosition>();
    play.seconds(1.5f);  // the jolt is over; the routine waits
    shake.setEnabled(false);
    EXPECT_FALSE(shake.isRunning);
    // These 300 frames run from 1.5 s to 6.5 s, past the jolts that would fall at 2, 4 and 6 s.
    for (int i = 0; i < 300; ++i) {
        play.frames();
        ASSERT_EQ(thing.localPosition(), (Vec3{0, 0, 0})) << "frame " << i;
    }
}

// Beats counted by the moments a new one may start.
int beatsIn(engine::World& world, game::HeartBeatAnimationEffect& beat, int frames) {
    test::Player play(world);
    int beats = 0;
    for (int i = 0; i < frames; ++i) {
        play.frames();
        // This counts frames with the flag up, which equals the number of beats as long as the
        // flag is up for a single frame per beat.
        if (beat.animationFlag) ++beats;
    }
    return beats;
}

// The unequal scale shows that each axis keeps its own rest value. Ten seconds hold 10 whole beats
// of about 0.98 s.
TEST_F(Motion, HeartBeatWithIntensityOneKeepsItsScaleAndStillBeats) {
    thing.setLocalScale({2, 3, 1});
    auto& beat = thing.add<game::HeartBeatAnimationEffect>();
    beat.intensity = 1.0f;
    beat.delay = 0.2f;
    for (int i = 0; i < 240; ++i) {
        play.frames();
        ASSERT_EQ(thing.localScale(), (Vec3{2, 3, 1})) << "frame " << i;
    }
    // One beat: 0.2 s rest, about 0.18 s up, 0.5 s down, 0.1 s pause.
    EXPECT_EQ(beatsIn(world, beat, 600), 10);
}

TEST_F(Motion, HeartBeatGrowsToItsIntensityAndComesBack) {
    thing.add<game::HeartBeatAnimationEffect>();
    float peak = 0;
    bool backAtRest = false;
    for (int i = 0; i < 45; ++i) {
        play.frames();
        Vec3 s = thing.localScale();
        peak = std::max(peak, s.x);
        // The peak condition keeps the frames before the first growth, when the scale is also 1,
        // from counting as a return.
        if (peak > 1.0f && s.x == 1.0f && s.y == 1.0f) backAtRest = true;
        ASSERT_EQ(s.x, s.y);
        ASSERT_EQ(s.z, 1.0f);
    }
    EXPECT_FLOAT_EQ(peak, 1.1f);
    EXPECT_TRUE(backAtRest);
}

TEST_F(Motion, HeartBeatReenabledMidBeatTakesTheEnlargedScaleAsItsRest) {
    auto& beat = thing.add<game::HeartBeatAnimationEffect>();
    play.frames(12);  // at the peak
    beat.setEnabled(false);
    float enlarged = thing.localScale().x;
    beat.setEnabled(true);
    EXPECT_FLOAT_EQ(beat.startScaleX, enlarged);
    // The growth is applied to the scale found on enabling: from 1.1, the new end is 1.21.
    EXPECT_FLOAT_EQ(beat.endScaleX, enlarged * 1.1f);
}

TEST_F(Motion, DisabledHeartBeatFinishesItsBeatAndStartsNoOther) {
    auto& beat = thing.add<game::HeartBeatAnimationEffect>();
    // Five frames stop the beat while it is still on its way, so the second that follows must
    // carry it back to rest.
    play.frames(5);
    beat.setEnabled(false);
    play.seconds(1.0f);
    EXPECT_FLOAT_EQ(thing.localScale().x, 1.0f);
    for (int i = 0; i < 120; ++i) {
        play.frames();
        ASSERT_FLOAT_EQ(thing.localScale().x, 1.0f);
    }
}

}  // namespace

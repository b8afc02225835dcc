// The oil, massage and steamer stages and the styling opening, played through input on
// a small level: the massage shrinks the drops (and in "level2" spreads the layer and
// heals the damaged hair), the layer shows most at the middle, the steamer fills the
// bar by frames of holding and pauses when let go, these three completions play no
// voice, "level2" skips the steamer, and the opening brings the styling table in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/effects/animation.h"
#include "engine/effects/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/tweens/tweens.h"
#include "hair_care_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// Tests that go through several cases build their own `HairCareLevel` inside the loop, so each
// case starts from a freshly opened level instead of the state the previous one left.
class Oil : public ::testing::Test, public test::HairCareLevel {
protected:
    // Waits for the massage prompt and presses the layer where the hand points.
    void pressLayer() {
        // The prompt must already be running, since this only waits for its hand. A failed ASSERT
        // leaves just this helper, not the test that called it.
        ASSERT_TRUE(test::playUntil(play, [&] { return level().handIndi->active(); }, 2)) << "no hand indicator";
        play.press(level().handIndi->position());
        play.frames();
    }
    // Presses the steamer where the hand points, once its prompt has brought it down.
    void pressSteamer() {
        ASSERT_TRUE(test::playUntil(play, [&] { return level().handIndi->active(); }, 3)) << "no hand indicator";
        play.press(level().handIndi->position());
        play.frames();
    }
};

// Lifting the bottle before the oil is all poured keeps what was poured: the bar holds
// while the bottle slides home, nothing pours or drips there, and a new press pours on.
TEST_F(Oil, ABottleLiftedHalfWayPoursNothingWhileItSlidesHome) {
    openCare("level1");
    game::level3& l = level();
    prompt("oilBlink", -6.55f);
    Node& bottle = take(l.oil);
    Vec3 target = l.oilLayer->position();
    // `rub` returns the steps it made and stops short of its limit once the stage ends, so 60 out
    // of 60 means that the oil is not used up yet.
    ASSERT_EQ(rub(target, 60), 60);
    play.release(target);
    play.frames();  // its physics step, before the release, still pours once
    // The reference is read only after the last pouring step. Taken before that frame, it would be
    // too low and the equality below would fail.
    float poured = bar();
    // The range makes sure that the bottle is lifted in the middle of the stage, neither before
    // any real pouring nor close to completion.
    ASSERT_GT(poured, 0.3f);
    ASSERT_LT(poured, 0.9f);
    EXPECT_FALSE(l.oilLayer->get<engine::BoxTrigger>()->enabled()) << "lifting the bottle switches its target off";
    // `isDone` stays set while the bottle slides back, so its clearing marks the arrival home.
    ASSERT_TRUE(test::playUntil(play, [&] { return !bottle.get<game::level3DragTool>()->isDone; }, 3)) << "never home";
    play.frames(30);
    // The comparison is exact on purpose: even one stray pouring step during the slide or the half
    // second at home would change the bar.
    EXPECT_EQ(bar(), poured) << "the bar holds with nothing held";
    EXPECT_FALSE(bottle.child(0).get<engine::Particles>()->playing()) << "no pour at home";
    EXPECT_FALSE(bottle.child(1).get<engine::Animation>()->playing()) << "no drip at home";

    play.press(bottle.position());
    play.frames();
    // The press has to switch the target back on, because the release switched it off and rubbing
    // would otherwise add nothing.
    EXPECT_TRUE(l.oilLayer->get<engine::BoxTrigger>()->enabled()) << "a new press pours again";
    EXPECT_EQ(rub(target, 5), 5);
    EXPECT_GT(bar(), poured);
}

TEST_F(Oil, TheMassagePromptGivesTheLayerOneBodyAndPointsAtTheHead) {
    openCare("level1");
    game::level3& l = level();
    Node& layer = *l.oilLayer;
    EXPECT_EQ(layer.get<engine::Body>(), nullptr) << "the scene gives it none";
    prompt("handIndiOil");
    // The two waits bracket the moment the hand appears: still hidden at 0.75 s, shown by 0.85 s.
    play.seconds(0.75f);
    EXPECT_FALSE(l.handIndi->active());
    play.seconds(0.1f);
    ASSERT_NE(layer.get<engine::Body>(), nullptr);
    // With no gravity the new body cannot pull the layer down off the head.
    EXPECT_EQ(layer.get<engine::Body>()->gravityScale, 0);
    EXPECT_TRUE(layer.get<engine::BoxTrigger>()->enabled());
    EXPECT_FALSE(stopped(l.oilLayer));
    EXPECT_TRUE(l.handIndi->active());
    EXPECT_EQ(l.handIndi->position(), (l.headCollider->position() + Vec3{0, 0.6f, 0}));
    EXPECT_EQ(l.handIndi->rotation().z, -16);
    EXPECT_EQ(test::pulsingTool(world), nullptr) << "the hand alone shows where to press";

    prompt("handIndiOil");
    // The hand was up by 0.85 s on the first run, so 0.9 s takes the second prompt past the point
    // where the body was added.
    play.seconds(0.9f);
    EXPECT_EQ(layer.getAll<engine::Body>().size(), 1u) << "a second prompt adds no second body";
}

TEST_F(Oil, OverAFullMassageEachDropShrinksAndInLevel2TheLayerSpreads) {
    for (bool level2 : {false, true}) {
        test::HairCareLevel f;
        f.openCare(level2 ? "level2" : "level1");
        game::level3& l = f.level();
        Node& layer = *l.oilLayer;
        std::vector<Vec3> drops;
        for (Node* d : l.oilDrops->children()) drops.push_back(d->localScale());
        Vec3 layerScale = layer.localScale();
        f.prompt("handIndiOil");
        ASSERT_TRUE(test::playUntil(f.play, [&] { return l.handIndi->active(); }, 2));
        f.play.press(l.handIndi->position());
        f.play.frames();
        EXPECT_FALSE(l.handIndi->active()) << "pressing the layer hides the hand";
        Vec3 at = layer.position();
        // The rubbing point lies off the layer's centre, so a layer that followed the pointer
        // would fail the position check below.
        int steps = f.rub(at + Vec3{1.5f, 0.5f, 0}, 1000);
        // The limit of 1000 is only a ceiling; the massage ends itself after 255 steps, the same
        // number that `MaskCounter` holds.
        EXPECT_EQ(steps, 255);
        EXPECT_EQ(layer.position(), at) << "the layer stays where it is while rubbed";
        EXPECT_EQ(l.MaskCounter, 255);
        for (size_t i = 0; i < drops.size(); ++i) {
            Vec3 now = l.oilDrops->child(i).localScale();
            // Each step takes 0.001 off a drop's width and height, so 255 steps take 0.255,
            // whatever size the drop started with.
            EXPECT_NEAR(now.x, drops[i].x - 0.255f, 1e-4f);
            EXPECT_NEAR(now.y, drops[i].y - 0.255f, 1e-4f);
            EXPECT_EQ(now.z, drops[i].z);
            EXPECT_EQ(f.alpha(l.oilDrops->child(i)), 0);
        }
        Vec3 grown = layer.localScale();
        // In "level2" the layer grows by 0.006 per step, and 255 steps make 1.53. In "level1" its
        // scale must not change at all.
        float spread = level2 ? 1.53f : 0;
        EXPECT_NEAR(grown.x, layerScale.x + spread, 1e-3f) << level2;
        EXPECT_NEAR(grown.y, layerScale.y + spread, 1e-3f) << level2;
        EXPECT_EQ(grown.z, layerScale.z);
        if (level2) {
            EXPECT_EQ(f.alpha(*l.damageHair), 0);
        }
        EXPECT_FALSE(layer.active()) << "soaked in and hidden";
        EXPECT_TRUE(f.stopped(l.oilLayer));
        EXPECT_FALSE(l.headCollider->get<engine::BoxTrigger>()->enabled());
        EXPECT_FALSE(f.barShown());
    }
}

TEST_F(Oil, TheLayerRisesWithTheBarToTheMiddleThenSoaksIn) {
    openCare("level2");
    game::level3& l = level();
    prompt("handIndiOil");
    pressLayer();
    play.moveTo(l.oilLayer->position());
    float peak = 0;
    int rising = 0, falling = 0;
    // The frame limit only keeps a stage that never finishes from hanging the test; normally the
    // loop ends when the layer's stage stops.
    for (int frame = 0; frame < 600 && !stopped(l.oilLayer); ++frame) {
        play.frames();
        // Completion empties and hides things, so the frame that ends the stage no longer follows
        // the formulas below and is left out.
        if (stopped(l.oilLayer)) break;
        float a = alpha(*l.oilLayer);
        float damage = alpha(*l.damageHair);
        EXPECT_NEAR(damage, 1 - bar(), 1e-6f);
        // The layer's alpha equals the bar up to the middle and its complement afterwards: a bar
        // of 0.3 gives 0.3, a bar of 0.8 gives 0.2. The damaged hair fades evenly throughout.
        if (l.fillValue < 0.5f) {
            EXPECT_NEAR(a, bar(), 1e-6f);
            ++rising;
        } else {
            EXPECT_NEAR(a, 1 - bar(), 1e-6f);
            ++falling;
        }
        peak = std::max(peak, a);
    }
    EXPECT_GT(rising, 0);
    EXPECT_GT(falling, 0);
    // Both branches meet at 0.5, but the bar moves in steps and may not land exactly there, hence
    // the wider tolerance.
    EXPECT_NEAR(peak, 0.5f, 0.005f) << "strongest at the middle";
}

TEST_F(Oil, HoldingTheSteamerFillsTheBarByFramesAndLettingGoPausesIt) {
    // Zero stands for holding without a break, and 200 for letting go once after 200 frames. Both
    // runs must need the same number of held frames.
    for (int letGoAt : {0, 200}) {
        test::HairCareLevel f;
        f.openCare("level1");
        game::level3& l = f.level();
        Node& steamer = *l.steamer;
        f.prompt("steamerIndi");
        f.play.seconds(0.5f);
        EXPECT_FALSE(steamer.get<engine::BoxTrigger>()->enabled()) << "it cannot be pressed on its way down";
        ASSERT_TRUE(test::playUntil(f.play, [&] { return l.handIndi->active(); }, 3));
        EXPECT_EQ(steamer.localPosition(), (Vec3{-5.86f, 1.97f, 0}));
        EXPECT_EQ(l.handIndi->position(), (steamer.position() + Vec3{-0.5f, 0.5f, 0}));
        EXPECT_EQ(l.handIndi->rotation().z, 0);
        Vec3 rest = steamer.position();
        f.play.press(l.handIndi->position());
        int held = 0;
        // `held` counts only frames with the steamer pressed; those played inside the pause are
        // left out. The second run is therefore 200 frames, a pause, then 286 more.
        for (; held < 600 && f.bar() <= 0.97f; ++held) {
            // The second condition keeps the 0 case from releasing on its very first pass.
            if (held == letGoAt && letGoAt) {
                f.play.release(rest);
                f.play.frames();
                float paused = f.bar();
                EXPECT_FALSE(l.isSteamerWorking);
                EXPECT_TRUE(l.handIndi->active()) << "the hand shows again";
                f.play.frames(60);
                EXPECT_EQ(f.bar(), paused) << "the bar waits";
                // The shake must be gone from the tween list, not merely invisible, and the
                // steamer must be back exactly at rest, or each pause would shift it a little.
                EXPECT_EQ(f.world.tweens().count(&steamer), 0u) << "and so does the shake";
                EXPECT_EQ(steamer.position(), rest) << "it settles where it was";
                f.play.press(l.handIndi->position());
            }
            f.play.frames();
            EXPECT_TRUE(l.isSteamerWorking);
            EXPECT_TRUE(f.barShown());
        }
        // An even fill comes to about 0.002 per frame: 485 frames give 0.97, and the 486th passes
        // it.
        EXPECT_EQ(held, 486) << "frames of holding until the bar passes 0.97";
        EXPECT_TRUE(l.steamerSound->playing());
        EXPECT_TRUE(l.steamerParticle->playing());
        EXPECT_GT(f.world.tweens().count(&steamer), 0u) << "it shakes while it steams";
        // The loop stops with the bar past 0.97 but the stage still working, so this single frame
        // is the one that shows completion.
        f.play.frames();
        EXPECT_FALSE(l.isSteamerWorking) << "the next frame completes it";
        EXPECT_TRUE(f.stopped(l.steamer));
        EXPECT_FALSE(steamer.get<engine::BoxTrigger>()->enabled());
        EXPECT_FALSE(f.barShown());
        EXPECT_EQ(f.bar(), 0);
        EXPECT_EQ(f.running("steamerDone"), 1u) << "started once";
        EXPECT_FALSE(l.steamerSound->playing());
        // The pointer is still down when the stage completes. In mid-stage a release brings the
        // hand back, so here the hand must stay hidden.
        f.play.release(rest);
        f.play.seconds(0.45f);
        // It ends 10 units above its working height of 1.97, with x unchanged.
        EXPECT_EQ(steamer.localPosition(), (Vec3{-5.86f, 11.97f, 0})) << "it leaves upward";
        EXPECT_FALSE(l.handIndi->active()) << "a release after completion does nothing";
        EXPECT_TRUE(test::playUntil(f.play, [&] { return f.running("hairStyleWorkingCome") == 1; }, 1.2f));
    }
}

TEST_F(Oil, OilMassageAndSteamerCompletionsPlayNoVoice) {
    struct Case {
        const char* stage;
        bool voice;
    };
    // The dryer is the counterexample: it does play a voice, which shows that the check can detect
    // one and that the silence of the other three means something.
    for (Case c : std::vector<Case>{{"dryer", true}, {"oil", false}, {"massage", false}, {"steamer", false}}) {
        test::HairCareLevel f;
        f.openCare("level1");
        game::level3& l = f.level();
        std::string stage = c.stage;
        if (stage == "dryer" || stage == "oil") {
            f.prompt(stage == "dryer" ? "dryerBlink" : "oilBlink", -6.55f);
            f.take(stage == "dryer" ? l.dryer : l.oil);
            f.rub((stage == "dryer" ? l.headCollider : l.oilLayer)->position(), 1000);
        } else if (stage == "massage") {
            f.prompt("handIndiOil");
            ASSERT_TRUE(test::playUntil(f.play, [&] { return l.handIndi->active(); }, 2));
            f.play.press(l.handIndi->position());
            f.rub(l.oilLayer->position(), 1000);
        } else {
            f.prompt("steamerIndi");
            ASSERT_TRUE(test::playUntil(f.play, [&] { return l.handIndi->active(); }, 3));
            f.play.press(l.handIndi->position());
            // Passing 0.97 takes 486 held frames and completing takes one more, so 490 leaves a
            // small margin.
            f.play.frames(490);
        }
        // The hidden bar and the completion effect prove that the stage really ended; without
        // them, a stage that never finished would pass as silent.
        EXPECT_FALSE(f.barShown()) << stage << " completed";
        EXPECT_TRUE(l.completion->playing()) << stage;
        EXPECT_EQ(f.voicePlaying(), c.voice) << stage;
    }
}

TEST_F(Oil, TheMassageLeadsToTheSteamerInLevel1AndStraightToStylingInLevel2) {
    struct Case {
        const char* scene;
        const char* next;
        const char* skipped;
    };
    // Each case also names the routine that must not run, so starting both follow-ups would fail
    // as surely as starting the wrong one.
    for (Case c : std::vector<Case>{{"level1", "steamerIndi", "hairStyleWorkingCome"},
                                    {"level2", "hairStyleWorkingCome", "steamerIndi"}}) {
        test::HairCareLevel f;
        f.openCare(c.scene);
        game::level3& l = f.level();
        f.prompt("handIndiOil");
        ASSERT_TRUE(test::playUntil(f.play, [&] { return l.handIndi->active(); }, 2));
        f.play.press(l.handIndi->position());
        f.rub(l.oilLayer->position(), 1000);
        // The follow-up is started by completion, so the counts below mean nothing unless the
        // massage has ended.
        ASSERT_TRUE(f.stopped(l.oilLayer));
        EXPECT_EQ(f.running(c.next), 1u) << c.scene;
        EXPECT_EQ(f.running(c.skipped), 0u) << c.scene;
    }
}

TEST_F(Oil, TheStylingOpeningSlidesTheToolsAwayAndBringsTheTableIn) {
    openCare("level1");
    game::level3& l = level();
    Node& page = l.table->child(0);
    EXPECT_EQ(page.localPosition().x, 14) << "the page waits off to the right";
    prompt("hairStyleWorkingCome", -6.55f);
    // The checks at 1.1 s and 1.25 s enclose the moment the spa background goes off. The arrows
    // must still be hidden then, as they appear only with the page.
    play.seconds(1.1f);
    EXPECT_TRUE(l.bgSpa->active());
    play.seconds(0.15f);
    // This is 12 to the left of the -6.55 given to the prompt.
    EXPECT_EQ(l.group1->localPosition(), (Vec3{-18.55f, 0, 0}));
    EXPECT_FALSE(l.bgSpa->active());
    EXPECT_FALSE(l.tableF->child(0).active());
    // At 2.1 s in total the page has come from x = 14 to 0.
    play.seconds(0.85f);
    EXPECT_EQ(page.localPosition(), (Vec3{0, 0, 0}));
    for (size_t k : {0u, 1u}) EXPECT_TRUE(l.tableF->child(k).active()) << "arrow " << k;
    EXPECT_FALSE(l.hairSpa->active());
    EXPECT_TRUE(l.lowerStyle->active());
    EXPECT_EQ(test::pulsingTool(world), nullptr) << "no prompt follows";
}

TEST_F(Oil, TheDormantStyleGridOpeningMovesTheGridToItsMarkOrReportsWhatIsMissing) {
    openCare("level1");
    game::level3& l = level();
    // The first run happens before `styleGrid` and `pos` are assigned, so it takes the path that
    // reports a fault.
    prompt("styleGridCome");
    play.seconds(3);
    EXPECT_FALSE(faults().empty()) << "no grid in this scene: one clear line, and the level goes on";
    EXPECT_EQ(l.group1->localPosition(), (Vec3{-15, 0, 0}));

    Node& grid = world.createNode("styleGrid");
    // The grid starts hidden so that the later check can only pass if the routine itself shows it.
    grid.setActive(false);
    Node& mark = world.createNode("gridPos");
    // The mark has no parent, so its local position is also the world position that the grid is
    // compared with.
    mark.setLocalPosition({1, -4, 0});
    l.styleGrid = grid;
    l.pos = mark;
    prompt("styleGridCome");
    // The grid must be showing by 2.65 s and have arrived by 3.2 s, which leaves its slide time to
    // finish in between.
    play.seconds(2.65f);
    EXPECT_TRUE(grid.active());
    play.seconds(0.55f);
    EXPECT_EQ(grid.position(), (Vec3{1, -4, 0}));
}

}  // namespace

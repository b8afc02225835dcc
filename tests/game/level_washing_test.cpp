// The washing stages on a small level, played through input: counting stages fill the
// bar by 1/N per newly covered point, the rinse completes one point early and hides
// them all, the towel fills by contact steps, the chain moves on by scene name, and a
// fault of the scene inside a stage is reported and skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/routines/routine_scheduler.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "level_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;

struct SetOptions {
    int points = 6;
    bool burst = true;           // false: an empty `explosion`
    bool showerWater = true;     // false: the shower lacks its water effect (child 1)
    std::vector<engine::Vec2> at = {};  // custom point positions (relative to (0, 2))
    bool opening = true;         // false: the test starts its stage itself, by name
    bool bubbles = true;         // false: the scene leaves `bubbles` unset
};

// The washing set is kept apart from the gtest class, so tests that loop over cases can create a
// fresh level for each one. `Washing` below adds gtest for the tests that need a single level.
class WashingLevel : public test::LevelFixture {
public:
    // The washing set: tray, foam layers, water drops and the tools, each at its own home.
    void openSet(const std::string& scene, SetOptions options = {}) {
        open(scene, [options](engine::World& w, game::level3& l) {
            // The fixture has already put one effect into `explosion` when this runs, so leaving
            // the burst out means clearing the list.
            if (!options.burst) l.explosion.clear();
            Node& tray = w.createNode("group1");
            l.group1 = tray;
            l.hand = w.createNode("hand");
            l.table = w.createNode("table");
            l.table->setActive(false);
            auto makeLayer = [&](const char* name) -> Node& {
                // `points` counts only while `at` is empty; custom positions replace the row
                // altogether.
                if (options.at.empty()) return layer(w, name, options.points);
                content::CoverageLayerDef s{.name = name, .picture = "foam", .at = {0, 2, 0}, .pictureSize = {6, 3},
                                             .points = options.at};
                return content::addCoverageLayer(w, s);
            };
            l.foam = makeLayer("foam");
            l.foam2 = makeLayer("foam2");
            l.waterDrops = sprite(w, "waterDrops", 0).node();
            if (options.bubbles) l.bubbles = w.createNode("bubbles").add<engine::Particles>();
            l.showerSound = w.createNode("showerSound").add<engine::Sound>();
            l.dropSound = w.createNode("dropSound").add<engine::Sound>();

            // The slots hang under `group1`, so a stage that moves the tray moves the tools with
            // it, and a tool at its own home has the local position (0, 0, 0).
            auto slot = [&](const char* name, float x) -> Node& {
                return content::addSlot(w, tray, name, {x, -6, 0});
            };
            // This hides the fixture's `tool()`, which makes a slot of its own at a fixed place.
            // Here the caller passes the slot, so each tool has a separate home inside the tray.
            auto tool = [&](Node& home, const char* name) -> Node& {
                return content::addTool(w, home, {.name = name, .picture = name});
            };
            l.soap = tool(slot("slotSoap", -4), "soap");
            content::addContactCollider(w, *l.soap, "soapCollider", {0.9f, 0.9f});
            l.shampoo = tool(slot("slotShampoo", -4.5f), "shampoo");
            // The order of these three lines sets the child indexes: drops 0, contact collider 1,
            // squeeze 2.
            w.createNode("pour", &*l.shampoo).add<engine::Particles>();
            content::addContactCollider(w, *l.shampoo, "shampooCollider", {0.9f, 0.9f});
            w.createNode("squeeze", &*l.shampoo).add<engine::Animation>();
            l.shower2 = tool(slot("slotShower", -1.5f), "shower2");
            content::addContactCollider(w, *l.shower2, "showerCollider2", {0.9f, 0.9f});
            // The collider above is child 0, so the water becomes child 1. Without it the shower
            // has no child 1, which is the fault that one of the tests provokes.
            if (options.showerWater) w.createNode("water", &*l.shower2).add<engine::Particles>();
            l.towel = tool(slot("slotTowel", 1), "towel");
            w.createNode("inUse", &*l.towel).add<engine::Sprite>().setEnabled(false);
            Node& brushSlot = slot("slotFoamBrush", 8);
            // The brush sits one level deeper than the other tools: its parent is "brushHolder",
            // and the slot is the holder's parent.
            l.brushM = tool(content::addSlot(w, brushSlot, "brushHolder", {0, 0, 0}), "brushM");
            content::addContactCollider(w, *l.brushM, "brushMCollider", {0.9f, 0.9f});
            w.createNode("foamBits", &*l.brushM).add<engine::Particles>();
            l.sponge = tool(slot("slotSponge", 3.5f), "sponge");
            content::addContactCollider(w, *l.sponge, "spongeCollider", {0.9f, 0.9f});
            Node& drops = w.createNode("shampooDrops");
            Node& dirt = w.createNode("dust");
            for (int i = 0; i < 2; ++i) {
                // The sprites start fully opaque, so a fade of the drops or the dirt shows up in
                // their alpha.
                sprite(w, "drop", 1).node().setParent(&drops);
                sprite(w, "dirt", 1).node().setParent(&dirt);
            }
            l.shampooDrops = drops;
            l.dust = dirt;
        });
        // `open()` returns before the first frame has run, so one frame is played before `adLoad`
        // is stopped. After that no opening stage competes with the one the test starts by name.
        if (!options.opening) {
            play.frames();
            level().stopRoutine("adLoad");
        }
    }

    // Waits for `tool` to pulse, presses it and leaves the finger down on it.
    Node& take(const char* tool) {
        // `pulsingTool` may find nothing, so it is tested for null before its name is read.
        // Waiting for the pulse also waits out the delays between stages.
        bool pulsing = test::playUntil(play, [&] { return test::pulsingTool(world) && test::pulsingTool(world)->name() == tool; }, 6);
        // This cannot be an ASSERT, because gtest's fatal checks need a function that returns
        // void. If the tool never pulses, the press below still happens and later checks fail too.
        EXPECT_TRUE(pulsing) << tool << " never pulsed";
        Node& t = *world.findByName(tool);
        // The position is read now and not taken from a constant, since the tool moves with its
        // tray.
        play.press(t.position());
        play.frames();
        return t;
    }
    void touch(Vec3 at) {
        play.moveTo(at);
        // The frames after the move let the tool follow the finger and the physics report the
        // contact before the caller checks anything.
        play.frames(3);
    }
    Vec3 pointAt(Node& layer, int i) { return layer.child(1).child(size_t(i)).position(); }
    float bar() { return level().statusSlider->value(); }
    bool barShown() { return level().statusSlider->node().active(); }
    bool stopped(Node& tool) { return tool.get<game::level3DragTool>()->isStop; }
    float waterAlpha() { return level().waterDrops->get<engine::Sprite>()->colour.a; }
    size_t running(const char* routine) { return world.routines().count(&level(), routine); }
    // Plays a counting stage through: every armed point once.
    void washWith(const char* tool) {
        Node& t = take(tool);
        // The points are asked for after `take()`, once the stage has armed them. The list is
        // fetched once, before the first touch, and touching a point disarms it.
        for (engine::Node* p : test::armedPoints(world)) touch(p->position());
        play.release(t.position());
        play.frames();
    }
};

class Washing : public ::testing::Test, public WashingLevel {};

TEST_F(Washing, ACountingStageFillsByOneNthAndCompletesOnTheNthPoint) {
    // With one point the first touch is also the last. With twelve the layer has a second row,
    // since a row holds seven.
    for (int n : {1, 4, 12}) {
        WashingLevel f;
        f.openSet("level5", {.points = n});
        Node& soap = f.take("soap");
        Node& points = f.level().foam->child(1);
        for (int k = 1; k <= n; ++k) {
            f.touch(f.pointAt(*f.level().foam, k - 1));
            Node& p = points.child(size_t(k - 1));
            EXPECT_TRUE(p.get<engine::Mask>()->enabled()) << "the foam shows where the soap went";
            EXPECT_FALSE(p.get<engine::CircleTrigger>()->enabled());
            // The last touch completes the stage, which empties and hides the bar, so the checks
            // below would not hold. For four points they see 0.25, 0.5 and 0.75.
            if (k == n) break;
            EXPECT_NEAR(f.bar(), float(k) / float(n), 1e-5f) << k << " of " << n;
            EXPECT_TRUE(f.barShown());
            EXPECT_FALSE(f.stopped(soap)) << k << " of " << n;
        }
        EXPECT_TRUE(f.stopped(soap)) << "the " << n << "th point completes";
        EXPECT_FALSE(f.barShown());
        EXPECT_EQ(f.bar(), 0);
        EXPECT_FALSE(soap.get<engine::BoxTrigger>()->enabled());
        EXPECT_FALSE(soap.child(0).get<engine::BoxTrigger>()->enabled());
        EXPECT_EQ(f.level().rays->localPosition(), (Vec3{100, 0, 0}));
        EXPECT_TRUE(f.level().completion->playing());
        // Completion leaves all the foam visible, because the rinse that follows washes away these
        // same points.
        for (Node* p : points.children()) EXPECT_TRUE(p->activeInTree() && p->get<engine::Mask>()->enabled());
        // The trip home takes 0.4 s, so at 0.45 s the tool has just arrived in its slot.
        f.play.seconds(0.45f);
        EXPECT_EQ(soap.localPosition(), (Vec3{0, 0, 0})) << "sent home in 0.4 s";
        EXPECT_TRUE(test::playUntil(f.play, [&] { return test::pulsingTool(f.world) == &*f.level().shower2; }, 1.2f))
            << "the rinse is next";
    }
}

TEST_F(Washing, APointTouchedTwiceCountsOnce) {
    openSet("level5", {.points = 5});
    take("soap");
    Vec3 first = pointAt(*level().foam, 0);
    touch(first);
    // The soap moves 3 units down, clear of the single row of points, so the next touch is a new
    // contact and not the old one continued.
    touch(first + Vec3{0, -3, 0});
    touch(first);
    EXPECT_EQ(level().MaskCounter, 1);
    EXPECT_NEAR(bar(), 0.2f, 1e-5f);
}

TEST_F(Washing, TheRinseCompletesOnePointEarlyAndHidesThemAll) {
    // With two points the loop below does not run and the first touch completes the rinse. With
    // five the bar reads 0.2, 0.4 and 0.6, and the fourth touch completes.
    for (int n : {2, 5}) {
        WashingLevel f;
        f.openSet("level5", {.points = n});
        // The soap comes first because completing it is what leads the opening chain to the
        // shower.
        f.washWith("soap");
        Node& shower = f.take("shower2");
        Node& foam = *f.level().foam;
        for (int k = 1; k < n - 1; ++k) {
            f.touch(f.pointAt(foam, k - 1));
            EXPECT_NEAR(f.bar(), float(k) / float(n), 1e-5f);
            EXPECT_NEAR(f.waterAlpha(), f.bar(), 1e-6f) << "the drops appear as the rinse goes";
            EXPECT_FALSE(foam.child(1).child(size_t(k - 1)).get<engine::Mask>()->enabled()) << "washed away";
        }
        EXPECT_FALSE(f.stopped(shower));
        f.touch(f.pointAt(foam, n - 2));
        EXPECT_TRUE(f.stopped(shower)) << "the " << n - 1 << "th of " << n << " completes";
        // This covers the last point too, which the shower never touched: completion has to put
        // away all of them and not only those counted.
        for (Node* p : foam.child(1).children()) {
            EXPECT_FALSE(p->active());
            EXPECT_FALSE(p->get<engine::Mask>()->enabled());
            EXPECT_FALSE(p->get<engine::CircleTrigger>()->enabled());
        }
        EXPECT_FALSE(foam.child(0).active());
        // The drops end fully visible, although n - 1 of n points would give only 0.8 for five.
        EXPECT_EQ(f.waterAlpha(), 1);
        EXPECT_FALSE(f.level().eyeBlink2->active());
        EXPECT_TRUE(test::playUntil(f.play, [&] { return test::pulsingTool(f.world) == &*f.level().towel; }, 1.2f));
    }
}

TEST_F(Washing, ACompletionIsNotRepeatedByContactsOfTheSameStep) {
    // Three points under the shower at once: the second completes the rinse, the third
    // arrives in the same physics step and must find the shower already put away.
    openSet("level5", {.at = {{0, 0}, {0.1f, 0}, {0, 0.1f}}, .opening = false});
    // The rinse is started by name, so no soap stage runs on these crowded points first.
    level().startRoutine(std::string("showerBlink2"));
    take("shower2");
    touch({0, 2, 0});
    // Three points complete at 3 - 1 = 2. A count of 3 would mean that the third contact was still
    // taken after the completion.
    EXPECT_EQ(level().MaskCounter, 2);
    // A second completion would start this routine again, so exactly one may be running.
    EXPECT_EQ(running("towelBlink"), 1u);
}

TEST_F(Washing, TheTowelCompletesOnItsTwoHundredFiftyFifthContactStep) {
    openSet("level5", {.opening = false});
    level().startRoutine(std::string("towelBlink"));
    // The rinse has not run in this test, so the drops are made visible by hand for the towel to
    // wipe away.
    level().waterDrops->get<engine::Sprite>()->colour.a = 1;
    Node& towel = take("towel");
    // The steps are counted from the value found here, so the test does not depend on what the
    // counter starts with.
    int start = level().MaskCounter;
    play.moveTo(test::kHead);
    int steps = 0;
    // The finger rests on the head and is not moved again: the towel counts steps of lasting
    // contact, not new contacts. The cap of 400 frames ends the test if it never completes.
    for (int frame = 0; frame < 400 && !stopped(towel); ++frame) {
        play.frames();
        steps = level().MaskCounter - start;
        if (steps == 254) {
            EXPECT_FALSE(stopped(towel));
        }
        if (!stopped(towel)) {
            // The drops fade as the bar fills, but this is checked only before completion; the
            // final alpha of 0 is checked on its own below.
            EXPECT_NEAR(waterAlpha(), 1 - bar(), 1e-6f);
        }
    }
    EXPECT_TRUE(stopped(towel));
    EXPECT_EQ(steps, 255);
    EXPECT_EQ(waterAlpha(), 0);
    EXPECT_FALSE(level().headCollider->get<engine::BoxTrigger>()->enabled());
    EXPECT_TRUE(towel.get<engine::Sprite>()->enabled()) << "folded again";
    EXPECT_FALSE(towel.get<game::ScaleHelper2>()->enabled());
}

TEST_F(Washing, TheTowelLeadsOnByScene) {
    struct Case {
        const char* scene;
        bool maskTurn;
        const char* next;
    };
    // In "level1" the brush follows whatever the flag says. In "level5" the flag decides, so each
    // scene is run with both values.
    for (Case c : std::vector<Case>{{"level1", false, "brushMBlink"}, {"level1", true, "brushMBlink"},
                                    {"level5", false, "brushMBlink"}, {"level5", true, "nailCuttingWorking"}}) {
        WashingLevel f;
        f.openSet(c.scene, {.opening = false});
        // The flag is set before the stage starts, so it is in place whenever the towel's
        // completion reads it.
        f.level().isMaskTurn = c.maskTurn;
        f.level().startRoutine(std::string("towelBlink"));
        f.take("towel");
        f.play.moveTo(test::kHead);
        f.play.seconds(6);
        EXPECT_TRUE(f.stopped(*f.level().towel));
        // Either sign proves the choice: the routine is running, or the log says that no routine
        // of that name exists, which still shows what the towel tried to start.
        bool started = f.running(c.next) == 1 || f.world.log().contains("no routine named '" + std::string(c.next));
        EXPECT_TRUE(started) << c.scene << " with isMaskTurn " << c.maskTurn << " should lead to " << c.next;
    }
}

TEST_F(Washing, TheSecondRinseBringsTheTrayBackAndArmsLater) {
    for (bool second : {false, true}) {
        WashingLevel f;
        f.openSet("level5", {.opening = false});
        // The tray is moved aside first, so that bringing it back to x 0 can be told from never
        // having moved it.
        f.level().group1->setLocalPosition({-6.55f, 0, 0});
        f.level().isMaskTurn = second;
        f.level().startRoutine(std::string("showerBlink2"));
        float armsAfter = second ? 1.8f : 1.0f;
        // The two waits close in on the moment of arming: the shower is still idle at 0.95 s and
        // pulsing at 1.05 s, or at 1.75 s and 1.85 s for the second rinse.
        f.play.seconds(armsAfter - 0.05f);
        EXPECT_FALSE(f.level().shower2->get<game::ScaleHelper2>()->enabled()) << second;
        f.play.seconds(0.1f);
        EXPECT_TRUE(f.level().shower2->get<game::ScaleHelper2>()->enabled()) << second;
        // The tray has to be at 0 in the second rinse and must not be in the first; comparing with
        // `second` checks both.
        EXPECT_EQ(f.level().group1->localPosition().x == 0, second);
        for (Node* p : f.level().foam->child(1).children())
            EXPECT_TRUE(p->get<engine::Mask>()->enabled() && p->get<engine::CircleTrigger>()->enabled());
    }
}

TEST_F(Washing, TheFoamBrushHandsItsFoamToTheRinse) {
    openSet("level5", {.points = 3, .opening = false});
    level().startRoutine(std::string("brushMBlink"));
    washWith("brushM");
    Node& brush = *level().brushM;
    EXPECT_TRUE(stopped(brush));
    EXPECT_TRUE(level().isMaskTurn);
    // The brush makes `foam` refer to the second layer, so the rinse, which works on `foam`,
    // washes off what the brush put on. The counter goes back to 0 so that it starts afresh.
    EXPECT_EQ(level().foam.get(), level().foam2.get());
    EXPECT_EQ(level().MaskCounter, 0);
    EXPECT_EQ(brush.localRotation().z, 114);
    EXPECT_TRUE(level().eyeBlink2->active());
    for (Node* p : level().foam2->child(1).children())
        EXPECT_TRUE(p->get<engine::Mask>()->enabled() && p->get<engine::CircleTrigger>()->enabled())
            << "foamed and ready to be rinsed";
    // In "level5" the highlight shone from the brush's own slot.
    EXPECT_EQ(level().rays->parent(), brush.parent());
}

TEST_F(Washing, TheDormantSpongeWipesTheDropsAndLeavesTheHighlightAtTheShampoo) {
    openSet("level1", {.points = 2, .opening = false});
    level().startRoutine(std::string("spongeBlink"));
    Node& sponge = take("sponge");
    // The highlight is at the shampoo's slot, although the sponge is the tool in use.
    EXPECT_EQ(level().rays->parent(), level().shampoo->parent());
    touch(pointAt(*level().foam, 0));
    // One of two points fills half the bar, so the drops are down to an alpha of 0.5.
    for (Node* d : level().shampooDrops->children())
        EXPECT_NEAR(d->get<engine::Sprite>()->colour.a, 0.5f, 1e-5f) << "fades with the bar";
    touch(pointAt(*level().foam, 1));
    EXPECT_TRUE(stopped(sponge));
    for (Node* layer : {&*level().dust, &*level().shampooDrops})
        for (Node* d : layer->children()) EXPECT_EQ(d->get<engine::Sprite>()->colour.a, 0);
    EXPECT_EQ(level().rays->parent(), level().shampoo->parent());
    EXPECT_EQ(level().rays->localPosition(), (Vec3{0, 0, 0})) << "the sponge does not park the rays";
    EXPECT_TRUE(test::playUntil(play, [&] { return test::pulsingTool(world) == &*level().shower2; }, 1.2f));
}

TEST_F(Washing, AFaultOfTheSceneInAStageIsReportedAndTheChainGoesOn) {
    openSet("level5", {.points = 2, .burst = false, .showerWater = false});
    // With no effect in `explosion`, the soap's completion runs into the first fault; the shower,
    // which has no child 1, runs into the second.
    washWith("soap");
    washWith("shower2");
    EXPECT_TRUE(stopped(*level().shower2)) << "a missing water effect does not stop the rinse";
    EXPECT_TRUE(test::playUntil(play, [&] { return test::pulsingTool(world) == &*level().towel; }, 1.2f));
    std::vector<std::string> lines = faults();
    ASSERT_FALSE(lines.empty());
    bool burst = false, water = false;
    // All the lines are searched, since the faults may come in any order and be reported more than
    // once.
    for (const std::string& line : lines) {
        burst = burst || line.find("explosion[0] is outside the array") != std::string::npos;
        water = water || line.find("shower2 needs a child 1") != std::string::npos ||
                line.find("child 1") != std::string::npos;
    }
    EXPECT_TRUE(burst) << lines[0];
    EXPECT_TRUE(water) << lines[0];
}

// The shampoo rests in the tray at its release size; its completion sends it home at
// that size, not at its size in the hand.
TEST_F(Washing, TheShampooGoesHomeAtTheSizeItRestsAtInTheTray) {
    openSet("level1", {.points = 3});
    Node& bottle = take("shampoo");
    touch(pointAt(*level().foam, 0));
    // The bottle is let go after one of three points, so it returns to the tray and takes its
    // release size while the stage is still open.
    play.release(bottle.position());
    play.frames();
    Vec3 trayScale = bottle.localScale();  // its pulse sways it a little about that
    // The release brought the pulse back, which is what this second `take()` waits for. The count
    // is kept, so the two points left complete the stage.
    take("shampoo");
    for (int k = 1; k < 3; ++k) touch(pointAt(*level().foam, k));
    ASSERT_TRUE(stopped(bottle));
    play.seconds(0.5f);
    EXPECT_EQ(bottle.localPosition(), (Vec3{0, 0, 0}));
    // The tolerance allows for the sway of the pulse. The size in the hand, 1.1 against 0.47 in
    // the tray, would be far outside it.
    EXPECT_NEAR((bottle.localScale() - trayScale).length(), 0, 0.02f)
        << bottle.localScale().x << " at home, " << trayScale.x << " in the tray";
}

// A scene without the bubbles effect: each of the five counting stages still counts
// every point and completes; each touch reports the missing effect once.
TEST_F(Washing, WithoutBubblesEveryCountingStageCountsEveryPoint) {
    struct Case {
        const char* scene;
        const char* prompt;
        const char* tool;
        int counted;  // touches to completion (the rinse completes one early)
    };
    for (Case c : std::vector<Case>{{"level5", "soapBlink", "soap", 3},
                                    {"level1", "shampooBlink", "shampoo", 3},
                                    {"level1", "spongeBlink", "sponge", 3},
                                    {"level1", "brushMBlink", "brushM", 3},
                                    {"level1", "showerBlink2", "shower2", 2}}) {
        WashingLevel f;
        f.openSet(c.scene, {.points = 3, .opening = false, .bubbles = false});
        f.level().startRoutine(std::string(c.prompt));
        f.washWith(c.tool);
        EXPECT_TRUE(f.stopped(*f.world.findByName(c.tool))) << c.tool << " did not complete";
        int lines = 0;
        // Each matching line adds one. The rinse gives 2 and not 3, because its third touch comes
        // after completion and is no longer handled.
        for (const std::string& line : f.faults()) lines += line.find("level3.bubbles") != std::string::npos;
        EXPECT_EQ(lines, c.counted) << c.tool;
    }
}

TEST_F(Washing, AStageWhoseLayerIsMissingIsReportedAndStops) {
    open("level5", [](engine::World& w, game::level3& l) {
        // This node has no children, so there is no child 1 to take the points from.
        l.foam = w.createNode("foamWithoutPoints");
        l.soap = test::LevelFixture::tool(w, "soap", "soapCollider");
    });
    level().startRoutine(std::string("soapBlink"));
    play.seconds(0.5f);
    ASSERT_FALSE(faults().empty());
    // The fault has to stop the stage before it arms the soap; otherwise the player would hold a
    // tool with nothing to cover.
    EXPECT_FALSE(level().soap->get<game::ScaleHelper2>()->enabled()) << "the soap is not armed";
}

}  // namespace

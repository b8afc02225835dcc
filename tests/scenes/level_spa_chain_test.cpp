// The washing chains of the real spa scenes, played through input from the first tool
// to the last washing stage: the pulsing tool is pressed, dragged over the armed
// coverage points (or held on the head, for the towel) and let go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

class SpaChain : public ::testing::Test {
protected:
    SpaChain() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
    }

    void open(const std::string& scene) { ASSERT_TRUE(world.loadSceneNow(scene)); }
    game::level3& level() { return *game::level3::Instance(); }
    std::string pulsing() {
        Node* tool = test::pulsingTool(world);
        return tool ? tool->name() : "";
    }

    // Plays the stage whose tool is `tool` to its end, the way a child would.
    void playStage(const std::string& tool) {
        ASSERT_TRUE(test::playUntil(play, [&] { return pulsing() == tool; }, 8)) << "waiting for " << tool
                                                                                  << ", pulsing: " << pulsing();
        Node& t = *test::pulsingTool(world);
        if (tool == "towel") {
            // Rubbing is counted per physics step of contact: hold it on the head.
            test::dragThrough(play, t.position(), {level().headCollider->position()}, 6 * 60);
        } else {
            std::vector<Vec3> targets = test::positions(test::armedPoints(world));
            ASSERT_FALSE(targets.empty()) << tool << " has nothing to work on";
            test::dragThrough(play, t.position(), targets);
        }
        EXPECT_TRUE(t.get<game::level3DragTool>()->isStop) << tool << " did not complete";
        EXPECT_FALSE(level().statusSlider->node().active()) << "the bar is hidden after " << tool;
    }

    float waterAlpha() { return level().waterDrops->get<engine::Sprite>()->colour.a; }
    int foamedPoints(Node& layer) {
        int n = 0;
        for (Node* p : layer.child(1).children()) n += p->activeInTree() && p->get<engine::Mask>()->enabled();
        return n;
    }

    engine::World world;
    test::Player play{world};
};

TEST_F(SpaChain, HairSpaWashesFromShampooToTheDryer) {
    open("level1");
    Node& firstFoam = *level().foam;
    size_t points = firstFoam.child(1).childCount();
    ASSERT_GE(points, 10u);

    playStage("shampoo");
    EXPECT_EQ(foamedPoints(firstFoam), int(points));
    EXPECT_TRUE(level().eyeBlink2->active());

    playStage("shower2");
    EXPECT_EQ(foamedPoints(firstFoam), 0);
    EXPECT_FALSE(firstFoam.child(0).active()) << "the foam picture is hidden after the rinse";
    EXPECT_FLOAT_EQ(waterAlpha(), 1);
    EXPECT_FALSE(level().eyeBlink2->active());

    playStage("towel");
    EXPECT_FLOAT_EQ(waterAlpha(), 0);

    playStage("brushM");
    EXPECT_TRUE(level().isMaskTurn);
    EXPECT_EQ(level().foam.get(), level().foam2.get()) << "the second rinse washes the brush's foam";

    playStage("shower2");
    // The drying stages take over from here (drying_chain_test.cpp plays them).
    EXPECT_TRUE(test::playUntil(play, [&] { return pulsing() == "dryer"; }, 4)) << "pulsing: " << pulsing();
    EXPECT_EQ(world.activeScene(), "level1");
}

TEST_F(SpaChain, HandSpaRunsTheTowelTwiceThenLeadsToTheNails) {
    open("level5");
    play.seconds(0.5f);
    EXPECT_TRUE(level().table->active()) << "the opening lays the hand on the table";

    playStage("soap");
    playStage("shower2");
    playStage("towel");
    EXPECT_FALSE(level().isMaskTurn);
    ASSERT_TRUE(test::playUntil(play, [&] { return pulsing() == "brushM"; }, 8)) << "the first towel leads to the foam brush";
    playStage("brushM");
    playStage("shower2");
    playStage("towel");

    // The nails take over from here; until they are built the chain stops with one
    // clear line and the scene keeps running.
    play.seconds(2);
    EXPECT_TRUE(pulsing() == "nailCutter" || world.log().contains("nailCuttingWorking")) << "pulsing: " << pulsing();
    EXPECT_EQ(world.activeScene(), "level5");
}

}  // namespace

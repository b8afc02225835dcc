// The hair spas of the real scenes played from load to the styling table through input
// alone: after the washing, the dryer ("level1" and "level2"), the scissors and comb
// ("level2"), the oil, the massage held where the hand points, and in "level1" the
// steamer held over her head. The autoplay bot does the same by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/bot.h"
#include "app/autoplay/playbook.h"
#include "app/check/scene_check.h"
#include "app/game.h"
#include "content/common/level_kit.h"
#include "content/scenes.h"
#include "content/scenes/level_scenes.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "support/child_process.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

class HairSpaChain : public ::testing::Test {
protected:
    HairSpaChain() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
    }
    // The instance is dereferenced without a null test, so a scene with a level3 must be loaded
    // before any helper here is used.
    game::level3& level() { return *game::level3::Instance(); }
    // An empty string stands for no tool pulsing, which is how holdWhereTheHandPoints tells that
    // the hand, not a tool, is the prompt.
    std::string pulsing() {
        Node* tool = test::pulsingTool(world);
        return tool ? tool->name() : "";
    }
    // The node must carry a level3DragTool, as the result of get is used directly. Its isStop flag
    // is what these tests take as the sign of a finished stage.
    bool stopped(Node& n) { return n.get<game::level3DragTool>()->isStop; }

    // A pulsing tool: pressed, then dragged over the armed points, or held on the area
    // its stage works on (rubbing counts physics steps of contact).
    void useTool(const std::string& tool) {
        // A failed ASSERT leaves only this helper, not the test that called it, so a missed tool
        // is usually followed by more failures; the first message is the one to read.
        ASSERT_TRUE(test::playUntil(play, [&] { return pulsing() == tool; }, 8)) << "waiting for " << tool
                                                                                  << ", pulsing: " << pulsing();
        Node& t = *test::pulsingTool(world);
        // The positions are copied out before the drag begins, so the path stays fixed even if
        // points stop being armed while the tool passes over them.
        std::vector<Vec3> targets = test::positions(test::armedPoints(world));
        if (targets.empty()) {
            game::level3& l = level();
            // Without armed points the stage works on an area. The scissor goes to the hair ends,
            // the oil to its layer, and every other tool to the head.
            Node& area = tool == "scissor" ? *l.hairCut : tool == "oil" ? *l.oilLayer : *l.headCollider;
            // One target with a count of 6 * 60 = 360 keeps the tool on the area long enough for
            // the contact steps to add up.
            test::dragThrough(play, t.position(), {area.position()}, 6 * 60);
        } else {
            test::dragThrough(play, t.position(), targets);
        }
        EXPECT_TRUE(stopped(t)) << tool << " did not complete";
        EXPECT_FALSE(level().statusSlider->node().active()) << "the bar is hidden after " << tool;
    }
    // No pulse, the hand pointing: press there and hold still.
    void holdWhereTheHandPoints(Node& expected, float seconds) {
        // Both conditions are needed: a hand shown while a tool still pulses belongs to a drag,
        // not to a hold.
        ASSERT_TRUE(test::playUntil(play, [&] { return level().handIndi->activeInTree() && pulsing().empty(); }, 6))
            << "the hand never pointed at " << expected.name();
        Vec3 tip = level().handIndi->position();
        // Asks the pointer what a press at this spot would hit. If something else lies on top, the
        // test stops here with a clear message instead of holding the wrong object until the time
        // is up.
        ASSERT_EQ(world.pointer().triggerObjectAt(tip.xy()), &expected) << "the hand points at something else";
        play.press(tip);
        play.seconds(seconds);
        // Released at the very point of the press, so the hold completes by time alone and not by
        // any movement.
        play.release(tip);
        play.frames();
        EXPECT_TRUE(stopped(expected)) << expected.name() << " did not complete";
    }
    void expectStylingOpen() {
        game::level3& l = level();
        // The first child of tableF becoming active is the signal that styling has begun.
        // Everything after it is checked in that same frame, so the spa must already be hidden and
        // the table already in place.
        ASSERT_TRUE(test::playUntil(play, [&] { return l.tableF->child(0).active(); }, 4)) << "styling never opened";
        EXPECT_TRUE(l.tableF->child(1).active());
        EXPECT_EQ(l.table->child(0).localPosition(), (Vec3{0, 0, 0}));
        EXPECT_FALSE(l.bgSpa->active());
        EXPECT_FALSE(l.hairSpa->active());
        EXPECT_TRUE(l.lowerStyle->active());
        // The log covers the whole run since the world was made, so a fault from any earlier stage
        // shows up here too.
        for (const std::string& line : world.log().all())
            EXPECT_EQ(line.find("scene fault"), std::string::npos) << line;
    }

    engine::World world;
    test::Player play{world};
};

// The shower comes twice, once after the shampoo and once after the brushM stage. useTool matches
// by name, so the second entry waits for the same tool to pulse again.
const std::vector<std::string> kWashing = {"shampoo", "shower2", "towel", "brushM", "shower2"};

TEST_F(HairSpaChain, Level1DriesOilsAndSteamsThenOpensTheStylingTable) {
    ASSERT_TRUE(world.loadSceneNow("level1"));
    for (const std::string& tool : kWashing) useTool(tool);
    useTool("dryer");
    for (const engine::NodeRef& air : level().hairDryer) EXPECT_FALSE(air->active()) << "level1 puts the air away";
    useTool("oil");
    // The oil stage has two parts: the dragged tool spreads it, then the layer itself is held for
    // the massage. The layer is put away only after the second.
    holdWhereTheHandPoints(*level().oilLayer, 6);
    EXPECT_FALSE(level().oilLayer->active());
    holdWhereTheHandPoints(*level().steamer, 8.2f);
    expectStylingOpen();
    EXPECT_EQ(level().steamer->localPosition(), (Vec3{-5.86f, 11.97f, 0})) << "the steamer went up";
}

TEST_F(HairSpaChain, Level2DriesCutsCombsAndOilsThenOpensTheStylingTable) {
    ASSERT_TRUE(world.loadSceneNow("level2"));
    for (const std::string& tool : kWashing) useTool(tool);
    useTool("dryer");
    for (const engine::NodeRef& air : level().hairDryer) EXPECT_TRUE(air->active()) << "level2 leaves the air in view";
    useTool("scissor");
    // Cut hair is hidden by an alpha of 0, so the check reads the sprite's colour and not whether
    // the node is active. The tangles and the damaged hair are checked in the same way.
    EXPECT_EQ(level().hairCut->get<engine::Sprite>()->colour.a, 0) << "the ends are cut";
    useTool("comb");
    for (const engine::NodeRef& tangle : level().hairComb) EXPECT_EQ(tangle->get<engine::Sprite>()->colour.a, 0);
    useTool("oil");
    holdWhereTheHandPoints(*level().oilLayer, 6);
    EXPECT_EQ(level().damageHair->get<engine::Sprite>()->colour.a, 0) << "the oil healed the damaged hair";
    expectStylingOpen();
    // A reference that was never set converts to false, so the level can leave the steamer out.
    EXPECT_FALSE(level().steamer) << "level2 has no steamer";
}

TEST(HairSpaChecks, FindWhatTheDryingAndOilStagesNeed) {
    test::TempDir data;
    app::Options options;
    options.dataDir = data.path().string();
    app::Game game(options);
    // Builds the real level and then breaks three things, one for each check: hairCut gets a wrong
    // name, hairDryer gains a node without a RotateHelper, and tableF loses its second child.
    game.world().scenes().add("level2", [](engine::World& w) {
        content::buildLevel2(w);
        game::level3& l = *w.find(content::kControllerName)->get<game::level3>();
        l.hairCut->setName("ends");
        l.hairDryer.push_back(w.createNode("stillAir"));
        l.tableF->child(1).setParent(nullptr);
    });
    std::vector<std::string> faults = app::check::checkScene(game, "level2");
    // Looks for a fragment anywhere in the faults, so their order and any further faults do not
    // matter.
    auto has = [&](const std::string& fragment) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(has("level3.hairCut must be named \"hairCut\"")) << testing::PrintToString(faults);
    EXPECT_TRUE(has("stillAir: level3.hairDryer elements need a RotateHelper")) << testing::PrintToString(faults);
    EXPECT_TRUE(has("level3.tableF needs 2 children")) << testing::PrintToString(faults);
}

TEST(HairSpaBot, PlaysBothHairSpasToTheStylingTable) {
    for (const char* scene : {"level1", "level2"}) {
        // A new folder for each scene keeps saved data of the first run from reaching the second.
        test::TempDir data;
        app::Options options;
        options.dataDir = data.path().string();
        app::Game game(options);
        game.world().log().setEcho(false);
        ASSERT_TRUE(game.world().loadSceneNow(scene));
        std::vector<std::string> lines;
        app::autoplay::Bot bot(game.world(), app::autoplay::playbookFor(scene), {},
                               [&](const std::string& line) { lines.push_back(line); });
        app::autoplay::BotOutcome outcome = bot.run();
        // Joined into one text so that a failure prints everything the bot reported up to that
        // point.
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        ASSERT_TRUE(outcome.won) << scene << ": " << outcome.reason << "\n" << all;
        EXPECT_EQ(outcome.reason, "the styling table is open");
        auto has = [&](const std::string& part) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(has("hold oilLayer")) << all;
        // Comparing two truth values checks both directions: the steamer step must appear in
        // "level1" and must be absent in "level2". The scissor line below does the reverse.
        EXPECT_EQ(has("hold steamerHolder/steamer"), std::string(scene) == "level1") << all;
        EXPECT_EQ(has("drag toolTray/group1/slotScissor/scissor"), std::string(scene) == "level2") << all;
    }
}

}  // namespace

// The real level scenes: each passes the scene checks, a planted fault is found, the
// level-up panel's buttons leave through the controller, and the shells of "level3"
// and "level4" open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/check/scene_check.h"
#include "app/game.h"
#include "content/common/level_kit.h"
#include "content/common/level_kit_dress_up.h"
#include "content/scenes.h"
#include "content/scenes/level_scenes.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/ads/AdController.h"
#include "game/level/sounds_managerr.h"
#include "game/shell/exit_panel.h"
#include "game/stages/level3.h"
#include "game/stages/styling/drag3.h"
#include "protocol/face_care_fixture.h"
#include "support/level_play.h"

namespace {

using engine::Node;

// Both scene-check tests build their Game from these options, so they share one data folder. The
// folder name is appended directly because gtest's TempDir() already ends in a separator.
app::Options quietOptions() {
    app::Options o;
    o.dataDir = testing::TempDir() + "salon_level_scenes";
    return o;
}

TEST(LevelScenes, EveryLevelPassesTheSceneChecks) {
    app::Game game(quietOptions());
    for (const char* scene : {"level1", "level2", "level3", "level4", "level5"}) {
        EXPECT_EQ(app::check::checkScene(game, scene), std::vector<std::string>{}) << scene;
    }
}

TEST(LevelScenes, TheChecksFindAMisnamedColliderAndAnUntaggedPoint) {
    app::Game game(quietOptions());
    // checkScene is given only a scene name, so the faults go in through a builder registered as
    // "level1" before the check. The real builder runs first, because the controller and the nodes
    // to spoil exist only after it.
    game.world().scenes().add("level1", [](engine::World& w) {
        content::buildLevel1(w);
        game::level3& l = *w.find(content::kControllerName)->get<game::level3>();
        l.shower2->child(0).setName("hose");
        // Children count from 0, so child(3) under the points node is the one the expected message
        // calls point3.
        l.foam2->child(1).child(3).setTag("Untagged");
    });
    std::vector<std::string> faults = app::check::checkScene(game, "level1");
    auto has = [&](const std::string& fragment) {
        for (const std::string& f : faults)
            if (f.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("must be named \"showerCollider2\"")) << testing::PrintToString(faults);
    EXPECT_TRUE(has("point3: a coverage point must be tagged \"mask\"")) << testing::PrintToString(faults);
}

// Make-up and dress-up faults the checker finds before a child does: a shade in the
// wrong grid, a shade past its pictures, a grid without its tick or scroll bar; a piece
// outside its slot's pictures, a second proxy, a slot gone from the girl.
TEST(LevelScenes, TheChecksFindTheItemGridsFaults) {
    app::Game game(quietOptions());
    game.world().scenes().add("level3", [](engine::World& w) {
        content::buildLevel3(w);
        game::level3& l = *w.find(content::kControllerName)->get<game::level3>();
        l.DecoGrid[1]->child(0).child(0).child(2).child(0).setName("3");
        l.decSprites3.resize(4);
        l.DecoGrid[5]->findChild("tick")->get<engine::Button>()->handlers.clear();
        w.destroy(*l.DecoGrid[3]->child(1).get<engine::Scrollbar>());
    });
    game.world().scenes().add("level4", [](engine::World& w) {
        content::buildLevel4(w);
        game::level3& l = *w.find(content::kControllerName)->get<game::level3>();
        l.decSprites7.resize(2);
        engine::Node& extra = w.createNode("dummy");
        extra.setTag("dummy");
        extra.add<game::Drag3>();
        w.find("girlStage/CurrentGirl/girl/watch")->setName("bracelet");
    });
    struct Case {
        const char* scene;
        std::vector<std::string> fragments;
    };
    for (const Case& c : std::vector<Case>{
             {"level3",
              {"grid1/viewport/content/2/3: a shade's child 0 must be named by its grid's index", "grid2/viewport/content/4: number 4 is outside decSprites3",
               "grid5: this grid has no tick", "grid3 has no scroll bar on child 1"}},
             {"level4",
              {"shoes/2: number 2 is outside decSprites7", "exactly one proxy", "the girl needs her slot \"watch\""}}}) {
        std::vector<std::string> faults = app::check::checkScene(game, c.scene);
        for (const std::string& fragment : c.fragments) {
            bool found = false;
            for (const std::string& f : faults) found = found || f.find(fragment) != std::string::npos;
            EXPECT_TRUE(found) << c.scene << ": " << fragment << " in " << testing::PrintToString(faults);
        }
    }
}

TEST(LevelScenes, TheFaceCareFixturePassesTheChecks) {
    app::Game game(quietOptions());
    test::registerFaceCareFixture(game.world().scenes());
    EXPECT_EQ(app::check::checkScene(game, test::kFaceCareScene), std::vector<std::string>{});
}

// Each world keeps its own controllers: a second game beside the first (a tool, a test)
// finds its own level, sound library, exit panel and ad controller, none of them the
// other's, and keeps them when the first game ends.
TEST(LevelScenes, TwoWorldsEachKeepTheirOwnControllers) {
    auto open = [](engine::World& w) {
        w.log().setEcho(false);
        content::registerScenes(w.scenes());
        ASSERT_TRUE(w.loadSceneNow("level1"));
        test::Player(w).frames(3);
    };
    auto ownedBy = [](engine::World& w) {
        const engine::Behaviour* scripts[] = {game::level3::Instance(w), game::SoundsManagerr::instance(w),
                                              game::ExitPanel::Instance(w), game::AdController::Instance(w)};
        int own = 0;
        for (const engine::Behaviour* script : scripts) own += script && &script->world() == &w;
        return own;
    };
    engine::World second;
    {
        engine::World first;
        open(first);
        open(second);
        EXPECT_EQ(ownedBy(first), 4);
        EXPECT_EQ(ownedBy(second), 4);
    }
    EXPECT_EQ(ownedBy(second), 4) << "the first world's end leaves the second's controllers";
    test::Player(second).frames(3);
    EXPECT_NE(game::level3::Instance(second), nullptr);
}

class LevelPanel : public ::testing::Test {
protected:
    LevelPanel() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
    }
    // The level's last stage raises the panel; here it is started by its name.
    void finish(const std::string& scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        play.frames(2);
        closeAd();
        game::level3::Instance()->startRoutine(std::string("levelUpCall"));
        // The panel must be up within 1.1 seconds of the routine's start; a longer delay in the
        // routine needs a longer wait here.
        play.seconds(1.1f);
        ASSERT_TRUE(world.find(content::kLevelUpName)->active());
    }
    // A level may open under an interstitial; the child closes it first.
    void closeAd() {
        // Hidden buttons are skipped, and with no ad open nothing is tapped. The return leaves all
        // the loops at the first match, so none of them goes on over nodes or handlers that the
        // tap may have changed.
        for (Node* n : world.allNodes())
            if (auto* b = n->get<engine::Button>(); b && n->activeInTree())
                for (auto& h : b->handlers)
                    if (h.text == "ads.fullScreen.close") return play.tap(n->position());
    }
    engine::World world;
    test::Player play{world};
};

TEST_F(LevelPanel, ItsButtonsReplayGoOnOrReturnToTheSelection) {
    struct Case {
        const char* button;
        const char* expected;
    };
    for (Case c : std::vector<Case>{{content::kReplayName, "level2"}, {content::kNextName, "level3"},
                                    {content::kSelectionName, "levelSelection"}}) {
        finish("level2");
        play.tap(std::string(content::kLevelUpName) + "/" + c.button);
        EXPECT_EQ(world.activeScene(), c.expected) << c.button;
        // For replay the scene name is "level2" before and after the tap, so the name alone would
        // pass even if the button did nothing; the hidden panel is what shows the fresh start.
        if (std::string(c.expected) == "level2") {
            EXPECT_FALSE(world.find(content::kLevelUpName)->active()) << "the level starts afresh";
        }
    }
}

TEST_F(LevelPanel, Level3OpensItsFirstGridAndScrollsItOnce) {
    ASSERT_TRUE(world.loadSceneNow("level3"));
    game::level3& level = *game::level3::Instance();
    Node& grid = *level.DecoGrid.at(0);
    EXPECT_FALSE(grid.active());
    play.frames(8);
    EXPECT_TRUE(grid.active());
    ASSERT_TRUE(level.sb);
    // The scroll runs from 1 down to 0. The bound leaves room for a little movement in the first
    // eight frames, while the later check wants the end value itself.
    EXPECT_GT(level.sb->value(), 0.95f);
    play.seconds(1.05f);
    EXPECT_FLOAT_EQ(level.sb->value(), 0);
    EXPECT_EQ(test::pulsingTool(world), nullptr) << "no stage prompt in \"level3\"";
}

// Grid 0 of "level3" is built by the item-grid builder: buttons named by number in the
// viewport's content, each with its card and the item picture on child 0; a tapped
// shade is enlarged among its neighbours, and tapping it again changes nothing.
TEST_F(LevelPanel, Level3sFirstGridHoldsNumberedButtonsThatEnlargeWhenTapped) {
    ASSERT_TRUE(world.loadSceneNow("level3"));
    game::level3& level = *game::level3::Instance();
    Node& grid = *level.DecoGrid.at(0);
    ASSERT_NE(grid.get<engine::ScrollView>(), nullptr);
    ASSERT_NE(grid.child(1).get<engine::Scrollbar>(), nullptr);
    Node& content = grid.child(0).child(0);
    ASSERT_EQ(content.childCount(), 6u);
    for (size_t k = 0; k < content.childCount(); ++k) {
        Node& button = content.child(k);
        EXPECT_EQ(button.name(), std::to_string(k));
        ASSERT_NE(button.get<engine::Button>(), nullptr);
        EXPECT_EQ(button.get<engine::Image>()->picture, "card");
        ASSERT_NE(button.child(0).get<engine::Image>(), nullptr) << "item picture on child 0 of " << k;
        EXPECT_EQ(button.get<engine::Button>()->handlers.size(), 1u);
    }
    play.seconds(1.5f);  // the opening's scroll has run down to the last rows
    Node& first = content.child(4);
    Node& second = content.child(5);
    play.tap(first.position());
    EXPECT_NEAR(first.localScale().x, 1.1f, 1e-5f);
    EXPECT_NEAR(second.localScale().x, 1.0f, 1e-5f);
    play.tap(second.position());
    EXPECT_NEAR(first.localScale().x, 1.0f, 1e-5f) << "the earlier choice shrinks back";
    EXPECT_NEAR(second.localScale().x, 1.1f, 1e-5f);
    play.tap(second.position());
    EXPECT_NEAR(second.localScale().x, 1.1f, 1e-5f) << "the same choice again changes nothing";
}

// The girl stands in her holder, in her full view; the close view the pieces frame
// keeps her face in the middle too.
TEST_F(LevelPanel, Level4OpensWithItsGirlAndPanel) {
    ASSERT_TRUE(world.loadSceneNow("level4"));
    play.seconds(0.5f);
    Node* girl = world.find("girlStage/CurrentGirl/girl");
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(game::level3::Instance()->CurrentGirl.get(), girl->parent());
    EXPECT_NEAR((girl->position() - content::kDressFullFace).length(), 0, 1e-4);
    EXPECT_NEAR(girl->lossyScale().x, content::kDressFullScale, 1e-4);
    using game::Drag3;
    girl->parent()->setLocalPosition(Drag3::kCloseView.at);
    float s = Drag3::kCloseView.scale;
    girl->parent()->setLocalScale({s, s, s});
    EXPECT_NEAR((girl->position() - content::kDressCloseFace).length(), 0, 1e-4);
    EXPECT_FALSE(world.find(content::kLevelUpName)->active());
    EXPECT_EQ(world.activeScene(), "level4");
    EXPECT_NE(game::level3::Instance(), nullptr);
}

}  // namespace

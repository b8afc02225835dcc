// The styling area of the real hair spas: the scene checks find a misnamed style
// button and a colour grid without its scroll bar planted in a copy of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/check/scene_check.h"
#include "app/game.h"
#include "content/common/level_kit.h"
#include "content/scenes/level_scenes.h"
#include "engine/core/world.h"
#include "engine/scene/scene_registry.h"
#include "game/stages/level3.h"

namespace {

TEST(StylingScenes, TheChecksFindAMisnamedStyleButtonAndAGridWithoutItsScrollBar) {
    app::Options options;
    options.dataDir = testing::TempDir() + "salon_styling_scenes";
    app::Game game(options);
    game.world().log().setEcho(false);
    game.world().scenes().add("level2", [](engine::World& w) {
        content::buildLevel2(w);
        game::level3& l = *w.find(content::kControllerName)->get<game::level3>();
        l.table->child(1).findChild("styles")->child(0).setName("two");
        l.colorGrids[4]->child(1).setParent(nullptr);
    });
    std::vector<std::string> faults = app::check::checkScene(game, "level2");
    auto has = [&](const std::string& fragment) {
        for (const std::string& f : faults)
            if (f.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("styles/two: the name 'two' is not a decimal integer")) << testing::PrintToString(faults);
    EXPECT_TRUE(has("colorGrid4: level3.colorGrids: child 1 needs a Scrollbar")) << testing::PrintToString(faults);
}

}  // namespace

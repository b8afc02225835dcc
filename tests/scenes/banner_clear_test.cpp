// With the standard ads the banner strip lies over the top of every scene, and a tap on
// it opens the parental gate: no button of a scene may reach under it, or a child aiming
// for the button gets the gate instead. Checked on the three screens the game is played
// on, for each scene as built (what comes in later waits where it will stand or parked
// out of sight) and once it has settled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/scenes.h"
#include "engine/ads/ad_display.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/button.h"
#include "support/quiet_game.h"

namespace {

struct Rect {
    float left, bottom, right, top;
};
Rect rectOf(const engine::UiElement& e) {
    engine::Vec2 c = e.centre(), h = e.halfExtents();
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}
bool under(const engine::Node& node, const engine::Node& root) {
    for (const engine::Node* up = &node; up; up = up->parent())
        if (up == &root) return true;
    return false;
}
bool meet(const Rect& a, const Rect& b) {
    return a.right > b.left && a.left < b.right && a.top > b.bottom && a.bottom < b.top;
}

struct Screen {
    int width, height;
};

class BannerClear : public ::testing::TestWithParam<Screen> {};

TEST_P(BannerClear, NoButtonOfAnySceneReachesUnderTheBanner) {
    const Screen screen = GetParam();
    engine::SceneRegistry registry;
    content::registerScenes(registry);
    const std::unique_ptr<app::Game> game = test::quietGame("MainScene", screen.width, screen.height);
    engine::World& world = game->world();
    auto seconds = [&](float s) {
        for (int i = 0; i < int(s * 60); ++i) world.runFrame(1.0f / 60);
    };

    // The strip's place depends on the screen only; scenes that show no banner (the
    // consent screen) still keep their buttons clear of where it stands elsewhere.
    ASSERT_TRUE(world.loadSceneNow("MainScene"));
    seconds(3);
    engine::Node* bannerNode = world.find(engine::ads::kBannerNodeName);
    ASSERT_TRUE(bannerNode && bannerNode->activeInTree()) << "the standard ads show a banner";
    const Rect banner = rectOf(*bannerNode->get<engine::Button>());
    // The ads' own buttons: the strip, and the full-screen ad drawn over it with its close.
    auto ads = [&](const engine::Node& node) {
        engine::Node* full = world.find(engine::ads::kFullScreenNodeName);
        return under(node, *bannerNode) || (full && under(node, *full));
    };

    for (const std::string& scene : registry.names()) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.loadSceneNow(scene));
        for (float settle : {0.1f, 4.0f}) {
            seconds(settle);
            // A blocker behind a dialog covers the whole screen on purpose.
            float screenWidth = 2 * world.camera().halfWidth();
            for (engine::Node* node : world.allNodes()) {
                auto* button = node->get<engine::Button>();
                if (!button || ads(*node)) continue;
                Rect r = rectOf(*button);
                if (r.right - r.left >= screenWidth - 0.01f) continue;
                EXPECT_FALSE(meet(r, banner)) << node->path() << " reaches " << (r.top - banner.bottom) * 48
                                              << " px under the banner after " << settle << " s";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, BannerClear,
                         ::testing::Values(Screen{540, 960}, Screen{412, 915}, Screen{1280, 800}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

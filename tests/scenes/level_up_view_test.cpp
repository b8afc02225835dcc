// The level-up is a moment to admire the result: on every level and on the three
// screens the game is played on, the panel's card leaves her face (in "level5" the hand
// with its five nails) in view, and the panel's blocker lays no shade over it. Checked by
// drawing the same moment with and without the panel (its stars off, so only the panel
// differs) and comparing the result's box. Frames go to the build's level-up-view/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/asset_paths.h"
#include "app/game.h"
#include "content/common/level_kit.h"
#include "engine/core/node.h"
#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/tweens/tweens.h"
#include "game/stages/level3.h"
#include "support/level_play.h"
#include "support/quiet_game.h"

namespace {

using engine::Vec2;
using engine::sdl::PixelImage;
using engine::sdl::Rgba;

struct Case {
    std::string scene;
    int width, height;
};
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.scene + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

struct Box {
    int left, top, right, bottom;  // output pixels
};
// A sprite's drawn rectangle (unturned) in output pixels.
Box drawnBox(engine::World& w, const engine::Node& node) {
    const engine::Sprite& s = *node.get<engine::Sprite>();
    const engine::Camera& c = w.camera();
    Vec2 a{1e9f, 1e9f}, b{-1e9f, -1e9f};
    for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, 0.5f}}) {
        Vec2 p = node.worldMatrix().apply({corner.x * s.size.x, corner.y * s.size.y});
        Vec2 o = c.mapping().toOutput(c.worldToScreen({p.x, p.y, 0}));
        a = {std::min(a.x, o.x), std::min(a.y, o.y)};
        b = {std::max(b.x, o.x), std::max(b.y, o.y)};
    }
    return {int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x)), int(std::ceil(b.y))};
}

class LevelUpView : public ::testing::TestWithParam<Case> {};

TEST_P(LevelUpView, TheCardLeavesTheResultInViewAndUnshaded) {
    const Case& c = GetParam();
    const std::unique_ptr<app::Game> game = test::quietGame(c.scene, c.width, c.height);
    engine::World& world = game->world();
    ASSERT_TRUE(world.loadSceneNow(c.scene));
    std::string error;
    auto canvas = engine::sdl::OffscreenCanvas::create(world.camera().outputWidth(), world.camera().outputHeight(),
                                                       {app::assetPaths().art, app::assetPaths().fonts}, world.log(),
                                                       error);
    if (!canvas) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
    test::Player play{world};
    play.seconds(1);

    game::level3& level = *game::level3::Instance();
    engine::Node& panel = *level.levelUp;
    bool nails = c.scene == "level5";
    if (nails) {
        // The fifth nail's tick: the hand goes back to its overview and the panel follows.
        level.polishCount = 5;
        level.startStage("circleAppear3");
    } else {
        level.startStage("levelUpCall");
    }
    ASSERT_TRUE(test::playUntil(play, [&] { return panel.activeInTree(); }, 6));
    if (nails) {
        ASSERT_TRUE(test::playUntil(play, [&] { return !world.tweens().isTweening(*level.hand); }, 3));
    }
    level.levelUpParticle->setEnabled(false);

    canvas->draw(world);
    PixelImage with = canvas->read();
    panel.setActive(false);
    canvas->draw(world);
    PixelImage without = canvas->read();
    panel.setActive(true);
    std::filesystem::path dir = std::filesystem::path(SALON_BINARY).parent_path() / "level-up-view";
    std::filesystem::create_directories(dir);
    engine::sdl::writePng(with, (dir / (caseName({c, 0}) + ".png")).string(), error);

    engine::Node* face = level.eyeBlink2->parent()->findChild("face");  // wherever her figure stands
    ASSERT_NE(face, nullptr);
    Box box = nails ? drawnBox(world, *level.hand) : drawnBox(world, *face);
    int changed = 0, all = 0;
    for (int y = std::max(0, box.top); y < std::min(with.height, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(with.width, box.right); ++x) {
            ++all;
            changed += !(with.at(x, y) == without.at(x, y));
        }
    ASSERT_GT(all, 1000);
    EXPECT_EQ(changed, 0) << "pixels of " << (nails ? "the hand" : "her face") << " changed by the panel";
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* scene : {"level1", "level2", "level3", "level4", "level5"})
        for (auto [w, h] : {std::pair{540, 960}, std::pair{412, 915}, std::pair{1280, 800}}) out.push_back({scene, w, h});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelUpView, ::testing::ValuesIn(cases()), caseName);

}  // namespace

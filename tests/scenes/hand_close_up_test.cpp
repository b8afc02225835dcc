// The hand's close-ups in "level5", drawn with the game's own art on the three screens
// the game is played on: when a nail is picked, the nail, its finger and the fingers
// beside it lie well inside the play area (8 px from every edge), the girl's face goes
// dim behind the hand and comes back for the overview, and a ring marks the nail worked
// on. The frames are kept in the build folder's hand-close-up/ for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "app/game.h"
#include "content/common/level_kit_hand.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/level3.h"
#include "support/level_play.h"
#include "support/quiet_game.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::sdl::PixelImage;
using engine::sdl::Rgba;

struct Screen {
    int width, height;
};
std::string screenName(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class HandCloseUp : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world().loadSceneNow("level5"));
        std::string error;
        canvas_ = engine::sdl::OffscreenCanvas::create(world().camera().outputWidth(), world().camera().outputHeight(),
                                                       {app::assetPaths().art, app::assetPaths().fonts}, world().log(),
                                                       error);
        if (!canvas_) skipReason_ = error;
    }

    engine::World& world() { return game_->world(); }
    game::level3& level() { return *game::level3::Instance(); }

    // Output pixels of a point of the hand's picture, as the hand lies now.
    Vec2 onScreen(Vec2 handPoint) {
        Vec2 world = level().hand->worldMatrix().apply(handPoint);
        return world_camera().mapping().toOutput(world_camera().worldToScreen({world.x, world.y, 0}));
    }
    const engine::Camera& world_camera() { return world().camera(); }
    // The play area in output pixels: the whole screen on a phone, the middle column of a wide one.
    struct Area {
        float left, top, right, bottom;
    };
    Area playArea() {
        const engine::ScreenMapping& m = world_camera().mapping();
        Vec2 a = m.toOutput({0, m.viewTop}), b = m.toOutput({world_camera().screenWidth(), m.viewBottom});
        return {a.x, a.y, b.x, b.y};
    }
    // Output pixels of the girl's face box (her face picture, unturned).
    Area faceBox() {
        engine::Node* face = world().find("girl/face");
        EXPECT_NE(face, nullptr);
        const engine::Sprite& s = *face->get<engine::Sprite>();
        Vec3 c = face->position(), k = face->lossyScale();
        Vec2 a = world_camera().mapping().toOutput(
            world_camera().worldToScreen({c.x - s.size.x * k.x / 2, c.y + s.size.y * k.y / 2, 0}));
        Vec2 b = world_camera().mapping().toOutput(
            world_camera().worldToScreen({c.x + s.size.x * k.x / 2, c.y - s.size.y * k.y / 2, 0}));
        return {a.x, a.y, b.x, b.y};
    }
    PixelImage shot(const std::string& name) {
        canvas_->draw(world());
        PixelImage image = canvas_->read();
        std::filesystem::path dir = std::filesystem::path(SALON_BINARY).parent_path() / "hand-close-up";
        std::filesystem::create_directories(dir);
        std::string error;
        engine::sdl::writePng(image, (dir / (screenName(GetParam()) + "-" + name + ".png")).string(), error);
        return image;
    }
    bool still() {
        return test::playUntil(play, [&] { return !world().tweens().isTweening(*level().hand); }, 4);
    }

    std::unique_ptr<app::Game> game_ = test::quietGame("level5", GetParam().width, GetParam().height);
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas_;
    std::string skipReason_;
    test::Player play{world()};
};

// The share of the box's pixels that are the same in both frames.
float sameShare(const PixelImage& a, const PixelImage& b, int left, int top, int right, int bottom) {
    int same = 0, all = 0;
    for (int y = std::max(0, top); y < std::min(a.height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(a.width, right); ++x) {
            Rgba p = a.at(x, y), q = b.at(x, y);
            same += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 9;
            ++all;
        }
    return all ? float(same) / float(all) : 1;
}

// The share of the face box drawn as in the overview in a frame where the hand does not
// cover it (the hand shares her skin's colour, so where it lies it is left out).
template <class Box>
float fullFace(const PixelImage& overview, const PixelImage& close, const PixelImage& noHand, const Box& face) {
    auto same = [](Rgba p, Rgba q) { return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 9; };
    int full = 0, all = 0;
    for (int y = std::max(0, int(face.top)); y < std::min(close.height, int(face.bottom)); ++y)
        for (int x = std::max(0, int(face.left)); x < std::min(close.width, int(face.right)); ++x) {
            ++all;
            full += same(close.at(x, y), noHand.at(x, y)) && same(close.at(x, y), overview.at(x, y));
        }
    return all ? float(full) / float(all) : 0;
}

TEST_P(HandCloseUp, EachCloseUpFramesItsFingersAndDimsTheGirl) {
    if (!canvas_) GTEST_SKIP() << "the offscreen video driver cannot start: " << skipReason_;
    level().startStage("nailCuttingWorking");
    engine::Node& markers = *level().circlesN;
    ASSERT_TRUE(test::playUntil(play, [&] { return markers.activeInTree(); }, 6));
    ASSERT_TRUE(still());
    PixelImage overview = shot("overview");
    Area face = faceBox();

    for (int n = 0; n < content::hand::kNails; ++n) {
        SCOPED_TRACE(testing::Message() << "nail " << n);
        ASSERT_TRUE(test::playUntil(play, [&] { return markers.activeInTree(); }, 6));
        ASSERT_TRUE(still());
        play.tap(markers.findChild(std::to_string(n))->position());
        play.frames();
        ASSERT_TRUE(still());
        PixelImage close = shot("nail" + std::to_string(n));
        level().hand->setActive(false);
        canvas_->draw(world());
        PixelImage noHand = canvas_->read();
        level().hand->setActive(true);

        Area area = playArea();
        for (int f : {n - 1, n, n + 1}) {
            if (f < 0 || f >= content::hand::kNails) continue;
            content::hand::FingerBox box = content::hand::fingerBox(f);
            float turn = box.turn * 3.14159265f / 180;
            for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
                Vec2 local{corner.x * box.size.x, corner.y * box.size.y};
                Vec2 p = onScreen({box.centre.x + local.x * std::cos(turn) - local.y * std::sin(turn),
                                   box.centre.y + local.x * std::sin(turn) + local.y * std::cos(turn)});
                EXPECT_GE(p.x, area.left + 8) << "finger " << f;
                EXPECT_LE(p.x, area.right - 8) << "finger " << f;
                EXPECT_GE(p.y, area.top + 8) << "finger " << f;
                EXPECT_LE(p.y, area.bottom - 8) << "finger " << f;
            }
        }
        // Her face is dimmed or covered: hardly a pixel of it, where the hand is not, as
        // the overview drew it.
        EXPECT_LT(fullFace(overview, close, noHand, face), 0.05f);
        // The ring sits on the nail worked on.
        engine::Node* glow = world().find("nailGlow");
        ASSERT_NE(glow, nullptr);
        EXPECT_GT(glow->get<engine::Sprite>()->alpha(), 0.9f);
        EXPECT_LT((glow->position() - level().nails[size_t(n)]->position()).length(), 0.01f);

        // Snip it, and the overview comes back with her face as it was.
        engine::Node& cutter = *level().nailCutter;
        ASSERT_TRUE(test::playUntil(play, [&] { return !cutter.get<game::level3DragTool>()->isStop; }, 3));
        test::dragThrough(play, cutter.position(), {level().nails[size_t(n)]->position()}, 10, false);
        ASSERT_TRUE(test::playUntil(play, [&] { return level().nails[size_t(n)]->child(1).active(); }, 3));
        play.release(level().nails[size_t(n)]->position());
        play.frames();
    }
    ASSERT_TRUE(test::playUntil(play, [&] { return level().circlesN.get() == level().circlesN2.get(); }, 8));
    ASSERT_TRUE(still());
    PixelImage back = shot("overview-again");
    EXPECT_GT(sameShare(overview, back, int(face.left), int(face.top), int(face.right), int(face.bottom)), 0.8f)
        << "her face is bright again for the overview";
    EXPECT_LT(world().find("nailGlow")->get<engine::Sprite>()->alpha(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, HandCloseUp,
                         ::testing::Values(Screen{540, 960}, Screen{412, 915}, Screen{1280, 800}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return screenName(info.param); });

}  // namespace

// Every scene on screens of other shapes, as a phone's browser shows it: on a 412 x 915
// phone (9:20) the view grows above and below the play area, with the scene's room in
// the new rows and never a dark band; the bars and corner buttons keep to the screen's
// edges and are tapped where they are drawn; what waits parked out of sight stays out of
// sight. On a wide 1280 x 800 window the sides show only the room's own edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "app/autoplay/bot.h"
#include "app/autoplay/playbook.h"
#include "app/game.h"
#include "content/scenes.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "support/quiet_game.h"

namespace {

using engine::sdl::PixelImage;
using engine::sdl::Rgba;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettle = 4.0f;  // the play button's glide, the trays' slide, a level's opening

std::vector<std::string> allScenes() {
    engine::SceneRegistry registry;
    content::registerScenes(registry);
    return registry.names();
}

// One game laid out for a screen of `w` x `h` pixels, its saves in memory.
class ScreenGame {
public:
    ScreenGame(const std::string& scene, int w, int h) : game_(test::quietGame(scene, w, h)) {
        loaded_ = world().loadSceneNow(scene);
    }
    engine::World& world() { return game_->world(); }
    bool loaded() const { return loaded_; }
    void seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) world().runFrame(kFrame);
    }

private:
    std::unique_ptr<app::Game> game_;
    bool loaded_ = false;
};

// A canvas of the game's screen size; null (and the reason) when there is no driver.
std::unique_ptr<engine::sdl::OffscreenCanvas> canvasFor(engine::World& world, std::string& error) {
    return engine::sdl::OffscreenCanvas::create(world.camera().outputWidth(), world.camera().outputHeight(),
                                                {app::assetPaths().art, app::assetPaths().fonts}, world.log(), error);
}

void keepShot(const PixelImage& image, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(SALON_BINARY).parent_path() / "tall-screen";
    std::filesystem::create_directories(dir);
    std::string error;
    engine::sdl::writePng(image, (dir / (name + ".png")).string(), error);
}

// A line of pixels that is one dark colour (the old bars were plum, 48 28 56): nine in
// ten of its pixels within a small step of its first, and that colour dark.
bool darkBand(const PixelImage& image, bool row, int at) {
    int n = row ? image.width : image.height;
    Rgba first = row ? image.at(0, at) : image.at(at, 0);
    int same = 0;
    for (int i = 0; i < n; ++i) {
        Rgba p = row ? image.at(i, at) : image.at(at, i);
        same += std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b) <= 24;
    }
    float luma = 0.3f * first.r + 0.59f * first.g + 0.11f * first.b;
    return same * 10 >= n * 9 && luma < 110;
}

// Where something is drawn, in world units: a sprite's turned rectangle, a UI element's box.
struct Box {
    float left, bottom, right, top;
};
std::optional<Box> drawnBox(const engine::Node& node) {
    if (!node.activeInTree()) return std::nullopt;
    if (auto* s = node.get<engine::Sprite>(); s && s->enabled() && s->colour.a > 0 && !s->backdrop) {
        const engine::Affine2& m = node.worldMatrix();
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
            Vec2 p = m.apply({corner.x * s->size.x, corner.y * s->size.y});
            b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
        }
        return b;
    }
    if (auto* image = node.get<engine::Image>(); image && image->enabled() && image->colour.a > 0) {
        Vec2 c = image->centre(), h = image->halfExtents();
        return Box{c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
    }
    return std::nullopt;
}
// Inside a scroll view only its viewport shows, wherever the content is.
bool scrolled(const engine::Node& node) {
    for (const engine::Node* up = node.parent(); up; up = up->parent())
        if (up->get<engine::ScrollView>()) return true;
    return false;
}
bool overlaps(const Box& b, float halfWidth, float halfHeight) {
    return b.right > -halfWidth && b.left < halfWidth && b.top > -halfHeight && b.bottom < halfHeight;
}

// What each object of the scene draws after `seconds`, by path, in hierarchy order; and
// how far the view reaches. One game at a time: the ad controller is one per process.
struct AtRest {
    std::vector<std::pair<std::string, std::optional<Box>>> drawn;
    float halfWidth = 0, halfHeight = 0, viewHalfHeight = 0;
};
AtRest atRest(const std::string& scene, int w, int h, float seconds) {
    ScreenGame game(scene, w, h);
    EXPECT_TRUE(game.loaded());
    game.seconds(seconds);
    AtRest out;
    for (engine::Node* n : game.world().allNodes())
        out.drawn.emplace_back(n->path(), scrolled(*n) ? std::nullopt : drawnBox(*n));
    const engine::Camera& camera = game.world().camera();
    out = {std::move(out.drawn), camera.halfWidth(), camera.halfHeight(), camera.viewHalfHeight()};
    return out;
}

class TallScreen : public ::testing::TestWithParam<std::string> {};

// What the play area does not show on the game's own screen is parked out of sight; the
// taller view must not show it either: as the scene is built (what waits to come in) and
// once it has settled.
TEST_P(TallScreen, NothingParkedOutOfSightComesIntoTheTallerView) {
    int parked = 0;
    for (float seconds : {0.0f, kSettle}) {
        SCOPED_TRACE(testing::Message() << "after " << seconds << " s");
        AtRest usual = atRest(GetParam(), 540, 960, seconds), tall = atRest(GetParam(), 412, 915, seconds);
        ASSERT_GT(tall.viewHalfHeight - tall.halfHeight, 2.4f);
        ASSERT_EQ(usual.drawn.size(), tall.drawn.size());
        for (size_t i = 0; i < usual.drawn.size(); ++i) {
            const auto& [path, was] = usual.drawn[i];
            const auto& now = tall.drawn[i].second;
            ASSERT_EQ(path, tall.drawn[i].first);
            if (!was || overlaps(*was, usual.halfWidth, usual.halfHeight)) continue;
            ++parked;
            if (now) {
                EXPECT_FALSE(overlaps(*now, tall.halfWidth, tall.viewHalfHeight))
                    << path << " is parked at y " << now->bottom << " to " << now->top << ", inside the view's "
                    << tall.viewHalfHeight;
            }
        }
    }
    RecordProperty("parked", parked);
}

// The scene drawn on a screen of `w` x `h` once it has settled, kept beside the build
// as <scene>-<w>x<h>.png for a look; nothing (and the reason) without an offscreen driver.
// Without its furniture, the tables and trays are left out of the frame.
std::optional<PixelImage> settledFrame(const std::string& scene, int w, int h, std::string& error,
                                       bool withFurniture = true) {
    ScreenGame game(scene, w, h);
    EXPECT_TRUE(game.loaded());
    auto canvas = canvasFor(game.world(), error);
    if (!canvas) return std::nullopt;
    game.seconds(kSettle);
    if (!withFurniture)
        for (engine::Node* n : game.world().allNodes())
            if (auto* s = n->get<engine::Sprite>(); s && s->furniture) s->setEnabled(false);
    canvas->draw(game.world());
    PixelImage image = canvas->read();
    keepShot(image, scene + "-" + std::to_string(w) + "x" + std::to_string(h) + (withFurniture ? "" : "-bare"));
    return image;
}

// The top and bottom rows of the screen show the scene (its room carried on past the
// play area, its bars), never the old dark bars.
TEST_P(TallScreen, TheTopAndBottomRowsShowTheScene) {
    std::string error;
    std::optional<PixelImage> image = settledFrame(GetParam(), 412, 915, error);
    if (!image) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
    for (int y : {0, 1, image->height - 2, image->height - 1}) EXPECT_FALSE(darkBand(*image, true, y)) << "row " << y;
}

// On a wide window the sides show the room's edge pixels drawn outwards and the ends of
// the tables and trays that stand in the play area: without those, each row of a side
// band is one colour, so no game object (no parked tool, page or brush) is drawn there.
TEST_P(TallScreen, AWideWindowShowsOnlyTheRoomBesideThePlayArea) {
    std::string error;
    std::optional<PixelImage> frame = settledFrame(GetParam(), 1280, 800, error, false);
    if (!frame) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
    const PixelImage& image = *frame;
    engine::ScreenMapping m = engine::ScreenMapping::fit(1280, 800, 540, 960);
    int band = int(m.offsetX) - 2;
    ASSERT_GT(band, 100);
    for (int x : {0, image.width - 1}) EXPECT_FALSE(darkBand(image, false, x)) << "column " << x;
    int mixed = 0;
    for (int y = 0; y < image.height; ++y) {
        Rgba left = image.at(0, y), right = image.at(image.width - 1, y);
        for (int x = 0; x < band; ++x) {
            Rgba a = image.at(x, y), b = image.at(image.width - 1 - x, y);
            bool same = std::abs(a.r - left.r) + std::abs(a.g - left.g) + std::abs(a.b - left.b) <= 6 &&
                        std::abs(b.r - right.r) + std::abs(b.g - right.g) + std::abs(b.b - right.b) <= 6;
            if (!same) {
                ++mixed;
                break;
            }
        }
    }
    EXPECT_EQ(mixed, 0) << "rows of the side bands with something other than the room's edge";
}

// The nail table stands in the play area a little wider than it: on a wide window its
// own rounded ends show beside the column, never a hard cut at the column's edge.
TEST(WideScreen, TheNailTableShowsItsOwnEnds) {
    std::string error;
    std::optional<PixelImage> whole = settledFrame("level5", 1280, 800, error);
    if (!whole) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
    std::optional<PixelImage> bare = settledFrame("level5", 1280, 800, error, false);
    ASSERT_TRUE(bare);
    engine::ScreenMapping m = engine::ScreenMapping::fit(1280, 800, 540, 960);
    int y = int(m.offsetY + 480 * m.scale + 5 * 48 * m.scale);  // 5 units below the middle, on the table's top
    for (int x : {int(m.offsetX) - 6, int(m.offsetX + 540 * m.scale) + 6}) {
        Rgba a = whole->at(x, y), b = bare->at(x, y);
        EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 12)
            << "nothing of the table at x " << x;
    }
}

// A dialog's shade dims the whole wide window: a corner far beside the play column is
// dimmed as much as the shade just beside the card.
TEST(WideScreen, ADialogsShadeDimsTheWholeWindow) {
    ScreenGame game("level2", 1280, 800);
    ASSERT_TRUE(game.loaded());
    std::string error;
    auto canvas = canvasFor(game.world(), error);
    if (!canvas) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
    game.seconds(kSettle);
    engine::World& world = game.world();
    const engine::ScreenMapping& m = world.camera().mapping();
    Vec2 beside = m.toOutput(world.camera().worldToScreen({-5.3f, 0.4f, 0}));  // left of the card, in the column
    Vec2 corner{3, 3};
    canvas->draw(world);
    PixelImage before = canvas->read();
    world.input().queueBackKey();
    game.seconds(0.1f);
    ASSERT_TRUE(world.find("ExitPanel/ExitDialog")->activeInTree());
    canvas->draw(world);
    PixelImage after = canvas->read();
    keepShot(after, "level2-1280x800-dialog");
    auto luma = [](Rgba c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    auto dimmed = [&](Vec2 p) {
        return luma(after.at(int(p.x), int(p.y))) / std::max(1.0f, luma(before.at(int(p.x), int(p.y))));
    };
    EXPECT_LT(dimmed(beside), 0.8f) << "the shade dims the play area";
    EXPECT_NEAR(dimmed(corner), dimmed(beside), 0.08f) << "and the window's corner as much";
}

// "No" sends the exit dialog out of view, and its shade goes with it: the screen is as
// bright as before the back key, on the game's own screen and on a wide one.
TEST(WideScreen, ADialogSentAwayLeavesNoShade) {
    for (Vec2 size : {Vec2{540, 960}, Vec2{1280, 800}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        ScreenGame game("level2", int(size.x), int(size.y));
        ASSERT_TRUE(game.loaded());
        std::string error;
        auto canvas = canvasFor(game.world(), error);
        if (!canvas) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
        game.seconds(kSettle);
        engine::World& world = game.world();
        canvas->draw(world);
        PixelImage before = canvas->read();
        world.input().queueBackKey();
        game.seconds(0.1f);
        engine::Node* no = world.find("ExitPanel/ExitDialog/NoButton");
        ASSERT_NE(no, nullptr);
        world.pointer().click(*no->get<engine::Button>());
        game.seconds(0.5f);
        canvas->draw(world);
        PixelImage after = canvas->read();
        keepShot(after, "level2-" + std::to_string(int(size.x)) + "-after-no");
        auto luma = [](Rgba c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
        for (Vec2 p : {Vec2{3, size.y - 4}, Vec2{size.x / 2, size.y - 4}}) {
            float was = std::max(1.0f, luma(before.at(int(p.x), int(p.y))));
            EXPECT_GT(luma(after.at(int(p.x), int(p.y))) / was, 0.95f) << "a shade is left at " << p.x << "," << p.y;
        }
    }
}

// Beside the play column a wide screen shows only the room: what waits hidden there (the
// styling pages parked at the side during the spa) takes no press, while a tool in the
// column still does.
TEST(WideScreen, ATapBesideThePlayColumnPressesNothingHiddenThere) {
    ScreenGame game("level1", 1280, 800);
    ASSERT_TRUE(game.loaded());
    game.seconds(kSettle);
    engine::World& world = game.world();
    engine::Node* hidden = world.find("table/page0/styles/0");
    engine::Node* shampoo = world.findByName("shampoo");
    ASSERT_TRUE(hidden && shampoo);
    ASSERT_GT(std::abs(hidden->position().x), world.camera().halfWidth()) << "the page waits beside the column";
    struct Case {
        engine::Node* at;
        engine::Node* pressed;
    };
    for (Case c : {Case{hidden, nullptr}, Case{shampoo, shampoo}}) {
        SCOPED_TRACE(c.at->path());
        Vec2 logical = world.camera().worldToScreen(c.at->position());
        world.input().queuePointer(engine::PointerPhase::Down, logical);
        game.seconds(kFrame);
        EXPECT_EQ(world.pointer().pressedObject(), c.pressed);
        world.input().queuePointer(engine::PointerPhase::Up, logical);
        game.seconds(1);
    }
}

// Once the hair spa's tray has slid away for the styling table, nothing of it is left in
// a wide window: the piece of shelf under the scissors no longer shows beside the table.
TEST(WideScreen, TheSpaTrayIsGoneWhenTheStylingTableOpens) {
    ScreenGame game("level2", 1280, 800);
    ASSERT_TRUE(game.loaded());
    engine::World& world = game.world();
    app::autoplay::Bot bot(world, app::autoplay::hairSpaPlaybook(), {}, [](const std::string&) {});
    ASSERT_TRUE(bot.run().won);
    game.seconds(1.5f);
    // What meets the play column is drawn (a tray's piece of furniture then whole, past it).
    const engine::Camera& camera = world.camera();
    engine::Node* tray = world.find("toolTray/group1");
    ASSERT_NE(tray, nullptr);
    for (engine::Node* n : world.allNodes()) {
        bool inTray = false;
        for (const engine::Node* up = n; up; up = up->parent()) inTray = inTray || up == tray;
        if (!inTray) continue;
        std::optional<Box> box = drawnBox(*n);
        EXPECT_FALSE(box && overlaps(*box, camera.halfWidth(), camera.viewHalfHeight())) << n->path() << " is still in view";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TallScreen, ::testing::ValuesIn(allScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace

namespace {

// A child finds the button where it is drawn and taps it there: its pixels are where a
// frame with it differs from a frame without it, and the tap goes in as the window sends
// it (output pixels through the screen mapping). A tap where the button sat on the game's
// own screen does nothing: it really moved to the edge.
struct EdgeButton {
    const char* scene;
    const char* path;
    bool atTop;
    std::function<bool(engine::World&)> pressed;
};

class EdgeButtons : public ::testing::TestWithParam<EdgeButton> {};

TEST_P(EdgeButtons, AButtonAtTheScreensEdgeIsTappedWhereItIsDrawn) {
    const EdgeButton& c = GetParam();
    engine::Vec3 usual;  // where the scene puts it on the game's own screen
    {
        ScreenGame game(c.scene, 540, 960);
        ASSERT_TRUE(game.loaded());
        game.seconds(kSettle);
        ASSERT_NE(game.world().find(c.path), nullptr) << c.path;
        usual = game.world().find(c.path)->position();
    }
    ScreenGame tall(c.scene, 412, 915);
    ASSERT_TRUE(tall.loaded());
    engine::World& world = tall.world();
    std::string error;
    auto canvas = canvasFor(world, error);
    if (!canvas) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
    tall.seconds(kSettle);
    engine::Node* button = world.find(c.path);
    ASSERT_NE(button, nullptr) << c.path;

    canvas->draw(world);
    PixelImage with = canvas->read();
    button->setActive(false);
    canvas->draw(world);
    PixelImage without = canvas->read();
    button->setActive(true);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (!(with.at(x, y) == without.at(x, y))) {
                sx += x;
                sy += y;
                ++n;
            }
    ASSERT_GT(n, 400) << "the button is not drawn";
    Vec2 drawn{float(sx / n), float(sy / n)};

    // As far from the screen's edge as it was from the play area's edge.
    const engine::Camera& camera = world.camera();
    const engine::ScreenMapping& m = camera.mapping();
    float pixelsPerUnit = camera.pixelsPerUnit() * m.scale;
    float wasFromEdge = camera.halfHeight() - (c.atTop ? usual.y : -usual.y);
    float drawnFromEdge = (c.atTop ? drawn.y : float(with.height) - drawn.y) / pixelsPerUnit;
    EXPECT_NEAR(drawnFromEdge, wasFromEdge, 0.1f);

    auto tapAt = [&](Vec2 output) {
        Vec2 logical = m.toLogical(output);
        world.input().queuePointer(engine::PointerPhase::Down, logical);
        tall.seconds(kFrame);
        world.input().queuePointer(engine::PointerPhase::Up, logical);
        tall.seconds(2);
    };
    tapAt(m.toOutput(camera.worldToScreen(usual)));
    EXPECT_FALSE(c.pressed(world)) << "a tap where the button was on the game's own screen";
    tapAt(drawn);
    EXPECT_TRUE(c.pressed(world)) << "a tap on the button where it is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    TopAndBottom, EdgeButtons,
    ::testing::Values(
        EdgeButton{"level1", "LevelHome/HomeButton", true,
                   [](engine::World& w) { return w.find("LevelHome/HomeBox")->activeInTree(); }},
        EdgeButton{"MainScene", "SoundButton", false,
                   [](engine::World& w) { return w.prefs().getInt("bgsound") == 1; }},
        EdgeButton{"album", "BackButton", false,
                   [](engine::World& w) { return w.activeScene() == "levelSelection"; }}),
    [](const ::testing::TestParamInfo<EdgeButton>& info) { return std::string(info.param.scene); });

}  // namespace

// Every girl dressed up in "level4", played through the pieces' grids and drawn offscreen
// with the game's own art, checked where a parent looks: a dress put on leaves nothing of
// her own dress (nor of any girl's dress colour) showing in her dress's area, shoes are a
// pair, one on each foot, and every other piece sits on its place on her (the hat on her
// crown, glasses on her eyes, earrings at her ears, the scarf round her neck, the necklace
// under it, the watch at her wrist). The level opens with a hand at the first tab and the
// way on shows once she wears a piece. Frames are written to the build folder's
// dress-up-looks/ for review.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/asset_paths.h"
#include "app/game.h"
#include "content/common/girl_figure.h"
#include "content/common/girls.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/pixel_image.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/shell/preference_keys.h"
#include "support/kept_frame.h"
#include "support/level_play.h"
#include "support/quiet_game.h"
#include "support/shell_play.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::sdl::PixelImage;
using engine::sdl::Rgba;

struct Lab {
    double l, a, b;
};

Lab labOf(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    r = linear(r), g = linear(g), b = linear(b);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
Lab labOf(Rgba c) { return labOf(c.r / 255.0, c.g / 255.0, c.b / 255.0); }
Lab labOf(const std::string& hex) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex.c_str(), "#%2x%2x%2x", &r, &g, &b);
    return labOf(r / 255.0, g / 255.0, b / 255.0);
}
double deltaE(Lab p, Lab q) { return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b)); }

// The girls' table as the art script reads it: her dress's and her shoes' colours are
// art, not columns the game needs.
const nlohmann::json& girlsTable() {
    static const nlohmann::json rows = [] {
        std::ifstream in(std::string(SALON_SOURCE_DIR) + "/assets/art/girls/girls.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str(), nullptr, false);
    }();
    return rows;
}

// A box on the screen, in pixels.
struct Box {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

class DressUpLooks : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        world().prefs().setInt(game::kGirlKey, GetParam());
        ASSERT_TRUE(world().loadSceneNow("level4"));
        std::string error;
        canvas_ = engine::sdl::OffscreenCanvas::create(540, 960, {app::assetPaths().art, app::assetPaths().fonts},
                                                       world().log(), error);
        if (!canvas_) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
        shots_ = std::filesystem::path(SALON_BINARY).parent_path() / "dress-up-looks" /
                 ("girl" + std::to_string(GetParam() + 1));
        std::filesystem::create_directories(shots_);
    }

    engine::World& world() { return game_->world(); }
    Node& node(const std::string& path) {
        Node* n = world().find(path);
        if (!n) throw std::runtime_error("no object at " + path);
        return *n;
    }
    Node& girl() { return node("girlStage/CurrentGirl/girl"); }
    Node& slot(const char* name) { return *girl().findChild(name); }
    const nlohmann::json& row() { return girlsTable()[size_t(GetParam())]; }

    PixelImage draw(const std::string& name = "") { return test::keptFrame(*canvas_, world(), shots_, name); }

    // A point of her figure (girl_figure.h's units) on the screen, as she stands now.
    Vec2 onScreen(Vec2 figure) {
        Vec3 s = girl().lossyScale();
        return world().camera().worldToScreen(girl().position() + Vec3{figure.x * s.x, figure.y * s.y, 0});
    }
    Box box(Vec2 low, Vec2 high) {
        Vec2 a = onScreen(low), b = onScreen(high);
        return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)), int(std::max(a.y, b.y))};
    }
    Box around(Vec2 at, float half) { return box({at.x - half, at.y - half}, {at.x + half, at.y + half}); }

    // Opens the tab of a slot, drags its piece `k` onto her slot and lets go; she is back
    // in her full view when this returns.
    void putOn(int tab, int k, const char* slotName) {
        play.tap("gridBtns/" + std::to_string(tab));
        play.seconds(1.2f);
        Node& content = node("grid" + std::to_string(tab) + "/viewport/" + slotName);
        test::dragThrough(play, content.child(size_t(k)).position(), {slot(slotName).position()}, 40);
        play.seconds(1.2f);
    }

    // The pixels the slot's piece changes: the frame with it and without it.
    std::vector<std::pair<int, int>> drawnBy(const char* slotName, const std::string& shot) {
        PixelImage with = draw(shot);
        auto& worn = *slot(slotName).get<engine::Sprite>();
        worn.setEnabled(false);
        PixelImage without = draw();
        worn.setEnabled(true);
        std::vector<std::pair<int, int>> changed;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x)
                if (!(with.at(x, y) == without.at(x, y))) changed.push_back({x, y});
        return changed;
    }

    // Pixels in `area` within ΔE 6 of one of `colours`.
    int pixelsNear(const PixelImage& image, Box area, const std::vector<Lab>& colours) {
        int n = 0;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x) {
                Lab c = labOf(image.at(x, y));
                for (const Lab& own : colours)
                    if (deltaE(c, own) < 6) {
                        ++n;
                        break;
                    }
            }
        return n;
    }

    std::unique_ptr<app::Game> game_ = test::quietGame();
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas_;
    std::filesystem::path shots_;
    test::Player play{game_->world()};
};

std::string girlName(const ::testing::TestParamInfo<int>& info) { return "girl" + std::to_string(info.param + 1); }

// The level opens with the first tab pointed at and no way on; a tap on a tab takes the
// hand away, and the first piece she wears brings the next level's arrow and the camera.
TEST_P(DressUpLooks, OpensWithAHandAtTheFirstTabAndShowsTheWayOnOnceSheWearsAPiece) {
    play.seconds(1.6f);
    Node& hint = node("gridBtns/0/tabHint");
    Node& first = node("gridBtns/0");
    EXPECT_TRUE(hint.activeInTree());
    EXPECT_NEAR(hint.position().x, first.position().x, 0.6f) << "the hand points at the first tab";
    EXPECT_GT(hint.position().y, first.position().y) << "from above it";
    EXPECT_FALSE(node("nextBtn").active());
    EXPECT_FALSE(node("nextBtn/AlbumCamera").activeInTree());
    draw("opening");

    play.tap("gridBtns/3");
    EXPECT_FALSE(hint.activeInTree()) << "any tab takes the hand away";
    play.seconds(1.2f);
    EXPECT_FALSE(node("nextBtn").active()) << "a tab alone puts nothing on";
    Node& content = node("grid3/viewport/glasses");
    test::dragThrough(play, content.child(0).position(), {content.child(0).position() + Vec3{0, 3, 0}}, 20);
    play.seconds(1.2f);
    EXPECT_FALSE(node("nextBtn").active()) << "a piece let go away from her";

    putOn(3, 0, "glasses");
    EXPECT_TRUE(node("nextBtn").activeInTree());
    EXPECT_TRUE(node("nextBtn/AlbumCamera").activeInTree());
}

// Each dress in turn replaces what she wears: none of her own dress's colour, and no
// dress drawn in any girl's own dress colour, in her dress's area.
TEST_P(DressUpLooks, EveryDressReplacesHerOwn) {
    std::vector<Lab> everyDress;
    for (const nlohmann::json& r : girlsTable()) everyDress.push_back(labOf(r.value("dress", std::string())));
    Lab own = labOf(row().value("dress", std::string()));
    Vec2 half = content::figure::kDressSize * 0.5f;
    Box dressArea = box(content::figure::kDress - half, content::figure::kDress + half);
    play.seconds(1.6f);
    EXPECT_GT(pixelsNear(draw(), dressArea, {own}), 500) << "her own dress before she changes";

    size_t count = node("grid1/viewport/dress").childCount();
    for (size_t k = 0; k < count; ++k) {
        putOn(1, int(k), "dress");
        PixelImage image = draw("dress" + std::to_string(k));
        EXPECT_EQ(pixelsNear(image, dressArea, {own}), 0) << "her own dress shows round dress " << k;
        EXPECT_EQ(pixelsNear(image, dressArea, everyDress), 0) << "dress " << k << " is a girl's own dress colour";
    }
}

// Shoes are a pair: one piece on each foot, inside her feet's bounds, none between her
// feet, and nothing of her own shoes left.
TEST_P(DressUpLooks, ShoesAreAPairOnHerFeet) {
    using content::figure::kFootX;
    using content::figure::kSoleY;
    Box left = box({-kFootX - 0.45f, kSoleY - 0.1f}, {-kFootX + 0.45f, kSoleY + 1.45f});
    Box right = box({kFootX - 0.45f, kSoleY - 0.1f}, {kFootX + 0.45f, kSoleY + 1.45f});
    Box between = box({-0.1f, kSoleY}, {0.1f, kSoleY + 1.4f});
    play.seconds(1.6f);
    size_t count = node("grid6/viewport/shoes").childCount();
    for (size_t k = 0; k < count; ++k) {
        putOn(6, int(k), "shoes");
        int onLeft = 0, onRight = 0, elsewhere = 0, inBetween = 0;
        for (auto [x, y] : drawnBy("shoes", "shoes" + std::to_string(k))) {
            if (between.holds(x, y)) ++inBetween;
            if (left.holds(x, y)) ++onLeft;
            else if (right.holds(x, y)) ++onRight;
            else ++elsewhere;
        }
        EXPECT_GT(onLeft, 50) << "shoes " << k;
        EXPECT_GT(onRight, 50) << "shoes " << k;
        EXPECT_EQ(elsewhere, 0) << "shoes " << k << " reach past her feet";
        EXPECT_EQ(inBetween, 0) << "shoes " << k << " are one piece across both feet";
        PixelImage image = draw();
        Lab own = labOf(row().value("shoe", std::string()));
        EXPECT_EQ(pixelsNear(image, left, {own}) + pixelsNear(image, right, {own}), 0)
            << "her own shoes show under shoes " << k;
    }
}

// The pieces worn on her head, neck and wrist each cover their place on her, whatever
// her hair: a piece drawn on the place changes its pixels.
TEST_P(DressUpLooks, EachPieceSitsOnItsPlace) {
    using namespace content::figure;
    float crown = content::girlLooks()[size_t(GetParam())].fit.high.y;
    struct Case {
        int tab;
        const char* slot;
        std::vector<Vec2> places;
    };
    const Case cases[] = {
        {0, "cap", {{0, crown - 0.2f}}},
        {3, "glasses", {{-kEyeX, kEyes.y}, {kEyeX, kEyes.y}}},
        {2, "earRing", {{-kEarLobe.x, kEarLobe.y}, {kEarLobe.x, kEarLobe.y}}},
        {4, "mufler", {kNeck}},
        {5, "necklace", {{0, kNeckBase.y - 0.3f}}},
        {7, "watch", {kWrist}},
    };
    play.seconds(1.6f);
    for (const Case& c : cases) {
        size_t count = node("grid" + std::to_string(c.tab) + "/viewport/" + c.slot).childCount();
        for (size_t k = 0; k < count; ++k) {
            putOn(c.tab, int(k), c.slot);
            std::vector<std::pair<int, int>> drawn = drawnBy(c.slot, std::string(c.slot) + std::to_string(k));
            for (Vec2 place : c.places) {
                Box near = around(place, 0.15f);
                int on = 0;
                for (auto [x, y] : drawn) on += near.holds(x, y);
                EXPECT_GT(on, 0) << c.slot << " " << k << " misses its place (" << place.x << ", " << place.y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGirl, DressUpLooks, ::testing::Range(0, content::girlCount()), girlName);

}  // namespace

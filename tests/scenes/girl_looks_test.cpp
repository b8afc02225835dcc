// Every girl in the hair spa, drawn offscreen with the game's own art while the bot plays
// "level1" and "level2", checked the way a parent looks at the screen: her own hair
// colour at the crown in the main menu, before the first rinse and again after the
// towel and the dryer, darker hair while it is wet (in her own colour family), a visibly
// cared-for crown at the styling table, curls in the colour she was dyed, and no foam,
// drop or frizz drawn outside her hair's box or on her eyes, no oil outside her hair's
// outline (each frame is compared with the same frame drawn without those pieces). The
// frames are written to the build folder's girl-looks/ for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/asset_paths.h"
#include "app/autoplay/bot.h"
#include "app/autoplay/playbook.h"
#include "app/game.h"
#include "content/common/girls.h"
#include "content/common/level_kit.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/pixel_image.h"
#include "engine/storage/preferences.h"
#include "game/shell/preference_keys.h"
#include "game/stages/level3.h"
#include "support/kept_frame.h"
#include "support/quiet_game.h"

namespace {

using engine::Colour;
using engine::Vec3;
using engine::sdl::PixelImage;
using engine::sdl::Rgba;

int byte(float v) { return int(std::lround(v * 255)); }

::testing::AssertionResult sameColour(Rgba got, Colour want, int tolerance = 10) {
    int d = std::max({std::abs(got.r - byte(want.r)), std::abs(got.g - byte(want.g)), std::abs(got.b - byte(want.b))});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") is not her hair (" << byte(want.r) << "," << byte(want.g) << ","
                                         << byte(want.b) << ")";
}

int brightness(Rgba c) { return c.r + c.g + c.b; }

// CIELAB (D65) as a parent's eye judges colour: lightness, chroma and hue angle.
struct Lab {
    double lightness, chroma, hue;  // hue in degrees, 0..360
};

Lab lab(Rgba c) {
    auto linear = [](int v) {
        double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
           z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    double a = 500 * (f(x) - f(y)), bb = 200 * (f(y) - f(z));
    double hue = std::atan2(bb, a) * 180 / 3.14159265358979;
    return {116 * f(y) - 16, std::hypot(a, bb), hue < 0 ? hue + 360 : hue};
}

// Wet hair is darker in her own colour family: never greener (a hue angle turned toward
// green, 162°, from her dry hair's) and as colourful as at least 80 % of it. Hair of
// little colour (chroma under 15) only has to be darker.
::testing::AssertionResult wetInHerColour(Rgba wet, Rgba dry) {
    Lab w = lab(wet), d = lab(dry);
    auto fail = [&](const char* what) {
        return ::testing::AssertionFailure() << what << ": wet L " << w.lightness << " C " << w.chroma << " h "
                                             << w.hue << ", dry L " << d.lightness << " C " << d.chroma << " h "
                                             << d.hue;
    };
    if (w.lightness >= d.lightness) return fail("not darker");
    if (d.chroma < 15) return ::testing::AssertionSuccess();
    constexpr double kGreen = 162;
    auto toGreen = [&](double h) { return std::fabs(std::remainder(h - kGreen, 360.0)); };
    if (toGreen(w.hue) < toGreen(d.hue) - 0.5) return fail("greener");
    if (w.chroma < 0.8 * d.chroma) return fail("duller");
    return ::testing::AssertionSuccess();
}

struct Case {
    std::string scene;
    int girl;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << ", girl " << c.girl + 1; }

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.scene + "_girl" + std::to_string(info.param.girl + 1);
}

class GirlLooks : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        game_ = test::quietGame(GetParam().scene);
        world().prefs().setInt(game::kGirlKey, GetParam().girl);
        ASSERT_TRUE(world().loadSceneNow(GetParam().scene));
        std::string error;
        canvas_ = engine::sdl::OffscreenCanvas::create(540, 960, {app::assetPaths().art, app::assetPaths().fonts},
                                                       world().log(), error);
        if (!canvas_) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
        shots_ = std::filesystem::path(SALON_BINARY).parent_path() / "girl-looks" /
                 caseName(::testing::TestParamInfo<Case>(GetParam(), 0));
        std::filesystem::create_directories(shots_);
    }

    engine::World& world() { return game_->world(); }
    game::level3& level() { return *game::level3::Instance(); }
    const content::GirlLook& look() { return content::girlLooks()[size_t(GetParam().girl)]; }

    PixelImage draw(const std::string& name = "") { return test::keptFrame(*canvas_, world(), shots_, name); }
    // The pixels of a box of 2 × `half` + 1 pixels around her crown (her own units:
    // her face's middle is the origin, the crown is 2.5 above it).
    std::vector<Rgba> crownBox(const PixelImage& image, int half) {
        content::LevelLayout layout;
        engine::Vec2 p = world().camera().worldToScreen(layout.girlAt + Vec3{0, 2.5f * layout.girlScale, 0});
        std::vector<Rgba> box;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) box.push_back(image.at(int(p.x) + dx, int(p.y) + dy));
        return box;
    }
    // The crown's colour: the most frequent one there, so a drop or a highlight on the
    // spot does not count.
    Rgba crown(const PixelImage& image) {
        std::vector<Rgba> box = crownBox(image, 10);
        Rgba best{};
        int most = 0;
        for (Rgba c : box) {
            int n = int(std::count(box.begin(), box.end(), c));
            if (n > most) most = n, best = c;
        }
        return best;
    }
    // Her hair's box on the screen: bottom-left and top-right, a little wider than her
    // hair for the pieces' soft edges.
    std::pair<engine::Vec2, engine::Vec2> hairBox() {
        content::LevelLayout layout;
        const content::HairFit& fit = look().fit;
        float margin = 0.35f, s = layout.girlScale;
        engine::Vec2 a = world().camera().worldToScreen(
            layout.girlAt + Vec3{(fit.low.x - margin) * s, (fit.low.y - margin) * s, 0});
        engine::Vec2 b = world().camera().worldToScreen(
            layout.girlAt + Vec3{(fit.high.x + margin) * s, (fit.high.y + margin) * s, 0});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    // Inside one of her eyes (a little larger than the eye whites).
    bool onEyes(int x, int y) {
        content::LevelLayout layout;
        for (float side : {-1.0f, 1.0f}) {
            engine::Vec2 c = world().camera().worldToScreen(
                layout.girlAt + Vec3{side * 0.62f * layout.girlScale, 0.05f * layout.girlScale, 0});
            float rx = 0.36f * layout.girlScale * world().camera().pixelsPerUnit();
            float ry = 0.4f * layout.girlScale * world().camera().pixelsPerUnit();
            float dx = (float(x) - c.x) / rx, dy = (float(y) - c.y) / ry;
            if (dx * dx + dy * dy <= 1) return true;
        }
        return false;
    }
    bool inHairBox(int x, int y) {
        auto [low, high] = hairBox();
        return x >= low.x && x <= high.x && y >= low.y && y <= high.y;
    }
    // The share of her hair's box that shines brighter in `now` than in `before`.
    float brighterShare(const PixelImage& before, const PixelImage& now) {
        int brighter = 0, all = 0;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (inHairBox(x, y)) {
                    ++all;
                    if (brightness(now.at(x, y)) > brightness(before.at(x, y)) + 30) ++brighter;
                }
        return all ? float(brighter) / float(all) : 0;
    }

    // Pixels outside her hair's box (a little wider, for the pieces' soft edges) or on her
    // eyes that differ between the frame as it is and the frame drawn with `pieces` hidden.
    int strayPixels(const std::vector<engine::Sprite*>& pieces, const std::string& name) {
        PixelImage with = draw(name);
        PixelImage without = withHidden(pieces);

        int stray = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x)
                if ((!inHairBox(x, y) || onEyes(x, y)) && !(with.at(x, y) == without.at(x, y))) ++stray;
        return stray;
    }

    std::vector<engine::Sprite*> spritesUnder(engine::Node& root) {
        std::vector<engine::Sprite*> out;
        if (auto* s = root.get<engine::Sprite>()) out.push_back(s);
        for (engine::Node* child : root.children())
            for (engine::Sprite* s : spritesUnder(*child)) out.push_back(s);
        return out;
    }

    // At the styling table, as the bot dyes her hair and then curls it: the crown keeps
    // the dye's colour through the curl, the curls end inside the hair's picture (no
    // hair on its bottom row), and nothing the care stages left on her hair (the oil,
    // the steamer's gloss) shows outside the hair's outline.
    template <class Check>
    void checkStyling(Check& check, const std::string& name) {
        game::level3& l = level();
        if (!l.lowerStyle.get()) return;  // the next level has loaded
        const std::string& hair = l.lowerStyle->get<engine::Sprite>()->picture;
        bool dyed = l.hairColour != 0 && l.lowerStyle->activeInTree();
        if (dyed && hair.rfind("hair_style", 0) == 0) dyeCrown_ = crown(draw(name));
        if (!dyed || hair.rfind("hair_curl", 0) != 0 || !dyeCrown_ || curlChecked_) return;
        curlChecked_ = true;
        PixelImage curled = draw(name);
        Rgba dye = *dyeCrown_;
        check(bool(sameColour(crown(curled), {dye.r / 255.0f, dye.g / 255.0f, dye.b / 255.0f, 1})),
              name + ": the curled crown lost the dye's colour");
        check(!sameColour(crown(curled), look().hair), name + ": the curls came back in her own colour");

        engine::Node& lower = *l.lowerStyle;
        auto& picture = *lower.get<engine::Sprite>();
        engine::Vec2 bottom = world().camera().worldToScreen(
            lower.position() - Vec3{0, picture.size.y * lower.lossyScale().y / 2, 0});
        int cut = 0;
        for (int x = 0; x < curled.width; ++x)
            if (sameColour(curled.at(x, int(bottom.y) - 2), {dye.r / 255.0f, dye.g / 255.0f, dye.b / 255.0f, 1}, 6))
                ++cut;
        check(cut == 0, name + ": " + std::to_string(cut) + " hair pixels on the curls' bottom edge (cut off)");

        std::vector<engine::Sprite*> care;
        for (const char* piece : {"hairOilShine", "hairGloss", "oilLayer"})
            if (engine::Node* n = world().find(piece)) care.push_back(n->get<engine::Sprite>());
        for (engine::Sprite* s : spritesUnder(*l.oilDrops)) care.push_back(s);
        PixelImage withCare = draw();
        PixelImage withoutCare = withHidden(care);
        PixelImage withoutHair = withHidden({&picture});
        int stray = 0;
        for (int y = 0; y < curled.height; ++y)
            for (int x = 0; x < curled.width; ++x)
                if (withoutHair.at(x, y) == withCare.at(x, y) && !(withoutCare.at(x, y) == withCare.at(x, y))) ++stray;
        check(stray == 0, name + ": " + std::to_string(stray) + " oil or gloss pixels outside the hair's outline");
    }
    PixelImage withHidden(const std::vector<engine::Sprite*>& pieces) {
        std::vector<bool> was;
        for (engine::Sprite* s : pieces) {
            was.push_back(s->enabled());
            s->setEnabled(false);
        }
        PixelImage image = draw();
        for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->setEnabled(was[i]);
        return image;
    }

    std::optional<Rgba> dyeCrown_;
    bool curlChecked_ = false;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas_;
    std::filesystem::path shots_;
};

// The main menu shows the chosen girl with her own hair.
TEST(GirlLooksInTheMenu, EveryGirlHasHerOwnHairAtTheCrown) {
    for (int girl = 0; girl < content::girlCount(); ++girl) {
        const std::unique_ptr<app::Game> game = test::quietGame();
        engine::World& w = game->world();
        w.prefs().setInt(game::kGirlKey, girl);
        ASSERT_TRUE(w.loadSceneNow("MainScene"));
        for (int i = 0; i < 30; ++i) w.runFrame(1.0f / 60);
        std::string error;
        auto canvas = engine::sdl::OffscreenCanvas::create(540, 960, {app::assetPaths().art, app::assetPaths().fonts},
                                                           w.log(), error);
        if (!canvas) GTEST_SKIP() << "the offscreen video driver cannot start: " << error;
        canvas->draw(w);
        PixelImage image = canvas->read();
        // The menu's girl: face at (0, 2.9), drawn at 0.58 of her size; her crown 2.5 above.
        engine::Vec2 p = w.camera().worldToScreen({0, 2.9f + 2.5f * 0.58f, 0});
        EXPECT_TRUE(sameColour(image.at(int(p.x), int(p.y)), content::girlLooks()[size_t(girl)].hair))
            << content::girlLooks()[size_t(girl)].name;
    }
}

// Steps of the bot's run in both hair spas: 1 shampoo, 2 rinse, 3 towel, 4 foam brush,
// 5 rinse, 6 dryer; then "level1" oils, massages and steams, "level2" cuts, combs,
// oils and massages, and the styling table opens.
TEST_P(GirlLooks, HerHairStaysHersAndEachStageShows) {
    for (int i = 0; i < 30; ++i) world().runFrame(1.0f / 60);
    PixelImage start = draw("start");
    EXPECT_TRUE(sameColour(crown(start), look().hair)) << "at the start";

    std::vector<std::string> faults;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    auto shot = [&](int step) {
        std::string name = "step-" + std::to_string(step);
        game::level3& l = level();
        if (step == 1 || step == 4) {
            std::vector<engine::Sprite*> foam = spritesUnder(*l.foam);
            for (engine::Sprite* s : spritesUnder(*l.foam2)) foam.push_back(s);
            int stray = strayPixels(foam, name);
            check(stray == 0, name + ": " + std::to_string(stray) + " foam pixels outside her hair or on her eyes");
        } else if (step == 2 || step == 5) {
            PixelImage wet = draw();
            check(brightness(crown(wet)) < brightness(crown(start)) * 9 / 10, name + ": the rinsed hair does not look wet");
            ::testing::AssertionResult inColour = wetInHerColour(crown(wet), crown(start));
            check(bool(inColour), name + ": " + inColour.message());
            int stray = strayPixels(spritesUnder(*l.waterDrops), name);
            check(stray == 0, name + ": " + std::to_string(stray) + " drop pixels outside her hair or on her eyes");
        } else if (step == 3 || step == 6) {
            check(bool(sameColour(crown(draw(name)), look().hair)), name + ": her hair is not dry again");
        }
        checkStyling(check, name);
        if (step == 6 && l.damageHair) {
            std::vector<engine::Sprite*> flaws = spritesUnder(*l.damageHair);
            for (const engine::NodeRef& tangle : l.hairComb) flaws.push_back(tangle->get<engine::Sprite>());
            int stray = strayPixels(flaws, name + "-flaws");
            check(stray == 0, name + ": " + std::to_string(stray) + " frizz or tangle pixels outside her hair or on her eyes");
        }
    };
    app::autoplay::Bot bot(world(), app::autoplay::playbookFor(world()), {}, [](const std::string&) {}, shot);
    app::autoplay::BotOutcome outcome = bot.run();
    ASSERT_TRUE(outcome.won) << outcome.reason;
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(curlChecked_) << "the bot never curled dyed hair";

    for (int i = 0; i < 120; ++i) world().runFrame(1.0f / 60);
    EXPECT_GT(brighterShare(start, draw("styling")), 0.03f) << "her hair does not look cared for at the styling table";
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* scene : {"level1", "level2"})
        for (int g = 0; g < content::girlCount(); ++g) cases.push_back({scene, g});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Spa, GirlLooks, ::testing::ValuesIn(allCases()), caseName);

}  // namespace

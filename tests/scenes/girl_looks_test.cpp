// Every girl in the hair spa, drawn offscreen with the game's own art while the bot plays
// "level1" and "level2", checked the way a parent looks at the screen: her own hair
// colour at the crown in the main menu, before the first rinse and again after the
// towel and the dryer, darker hair while it is wet, a visibly cared-for crown at the
// styling table, and no foam, drop or frizz drawn outside her hair's box or on her eyes
// (each frame is compared with the same frame drawn without those pieces). The frames
// are written to the build folder's girl-looks/ for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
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
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "game/shell/preference_keys.h"
#include "game/stages/level3.h"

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
        app::Options options;
        options.mode = app::Mode::Autoplay;
        options.scene = GetParam().scene;
        options.dataDir = ::testing::TempDir() + "salon-girl-looks";
        game_ = std::make_unique<app::Game>(options);
        world().log().setEcho(false);
        world().prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world().log());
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

    PixelImage draw(const std::string& name = "") {
        canvas_->draw(world());
        PixelImage image = canvas_->read();
        std::string error;
        if (!name.empty()) engine::sdl::writePng(image, (shots_ / (name + ".png")).string(), error);
        return image;
    }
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
        std::vector<bool> was;
        for (engine::Sprite* s : pieces) {
            was.push_back(s->enabled());
            s->setEnabled(false);
        }
        PixelImage without = draw();
        for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->setEnabled(was[i]);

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

    std::unique_ptr<app::Game> game_;
    std::unique_ptr<engine::sdl::OffscreenCanvas> canvas_;
    std::filesystem::path shots_;
};

// The main menu shows the chosen girl with her own hair.
TEST(GirlLooksInTheMenu, EveryGirlHasHerOwnHairAtTheCrown) {
    for (int girl = 0; girl < content::girlCount(); ++girl) {
        app::Options options;
        options.mode = app::Mode::Autoplay;
        options.dataDir = ::testing::TempDir() + "salon-girl-looks";
        app::Game game(options);
        engine::World& w = game.world();
        w.log().setEcho(false);
        w.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), w.log());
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
            int stray = strayPixels(spritesUnder(*l.waterDrops), name);
            check(stray == 0, name + ": " + std::to_string(stray) + " drop pixels outside her hair or on her eyes");
        } else if (step == 3 || step == 6) {
            check(bool(sameColour(crown(draw(name)), look().hair)), name + ": her hair is not dry again");
        }
        if (step == 6 && l.damageHair) {
            std::vector<engine::Sprite*> flaws = spritesUnder(*l.damageHair);
            for (const engine::NodeRef& tangle : l.hairComb) flaws.push_back(tangle->get<engine::Sprite>());
            int stray = strayPixels(flaws, name + "-flaws");
            check(stray == 0, name + ": " + std::to_string(stray) + " frizz or tangle pixels outside her hair or on her eyes");
        }
    };
    app::autoplay::Bot bot(world(), app::autoplay::playbookFor(GetParam().scene), {}, [](const std::string&) {}, shot);
    app::autoplay::BotOutcome outcome = bot.run();
    ASSERT_TRUE(outcome.won) << outcome.reason;
    for (const std::string& f : faults) ADD_FAILURE() << f;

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

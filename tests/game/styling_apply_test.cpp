// Applying hair: the comb reveals a style, the spray a colour, a curler its curls, each
// over the hair's points. They count each point once, fill the bar, fade (or keep) the
// old hair, and complete one point early, handing the new hair to lowerStyle. The
// combed style's colour grid comes in and scrolls once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "styling_fixture.h"

namespace {

using engine::Vec3;

constexpr int kPoints = 6;  // N: the row of spaced points

class StylingApply : public ::testing::Test, public test::StylingLevel {
protected:
    void SetUp() override { openStyling("level1", kPoints); }
};

struct Application {
    const char* name;
    // Arms the tool (without pressing it) and returns it with the hair it will give.
    std::function<engine::Node&(test::StylingLevel&, std::string& gives)> arm;
    // The old hair's alpha after k of N points.
    std::function<float(float k, float n)> oldHair;
    bool armsOnPress = false;  // a curler arms the points when it is pressed
};

const Application kApplications[] = {
    {"comb",
     [](test::StylingLevel& f, std::string& gives) -> engine::Node& {
         f.chooseStyle(1);
         gives = f.level().hairStyleSprites[1];
         return *f.level().brush1;
     },
     [](float k, float n) { return 1.5f - k / n; }},
    {"spray",
     [](test::StylingLevel& f, std::string& gives) -> engine::Node& {
         f.combStyle(1);
         engine::Node& colour = f.gridButton(f.level().colorGrids[1], 2);
         gives = colour.child(0).get<engine::Image>()->picture;
         f.click(colour);
         f.play.seconds(0.55f);
         return *f.level().brush2;
     },
     [](float, float) { return 1.0f; }},
    {"curler",
     [](test::StylingLevel& f, std::string& gives) -> engine::Node& {
         f.turnTo(4);
         engine::Node& curler = *f.level().curlers[0];
         gives = curler.child(1).get<engine::Sprite>()->picture;
         return curler;
     },
     [](float k, float n) { return 1 - k / n - 0.00001f; }, true},
};

TEST_F(StylingApply, EachToolCountsPointsOnceAndCompletesOnePointEarly) {
    for (const Application& a : kApplications) {
        SCOPED_TRACE(a.name);
        openStyling("level1", kPoints);
        std::string gives;
        engine::Node& tool = a.arm(*this, gives);
        std::string before = picture(level().lowerStyle);
        take(tool);
        ASSERT_EQ(test::armedPoints(world).size(), size_t(kPoints));
        std::vector<engine::Node*> row = points();
        for (int k = 1; k <= kPoints - 2; ++k) {
            touch(*row[size_t(k - 1)]);
            EXPECT_EQ(level().MaskCounter, k);
            EXPECT_TRUE(barShown());
            EXPECT_NEAR(bar(), float(k) / kPoints, 1e-5);
            EXPECT_NEAR(alpha(level().lowerStyle), a.oldHair(float(k), kPoints), 1e-5);
            EXPECT_EQ(picture(level().lowerStyle), before);
        }
        // A point already touched counts no more.
        touch(*row[0]);
        EXPECT_EQ(level().MaskCounter, kPoints - 2);

        touch(*row[kPoints - 2]);
        EXPECT_FALSE(barShown());
        EXPECT_EQ(bar(), 0);
        EXPECT_EQ(level().fillValue, 0);
        EXPECT_EQ(alpha(level().lowerStyle), 1);
        EXPECT_EQ(picture(level().lowerStyle), gives);
        EXPECT_FALSE(level().upperStyle->active());
        EXPECT_TRUE(test::armedPoints(world).empty());
        EXPECT_TRUE(tool.get<game::level3DragTool>()->isStop);
        letGo();
        EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
    }
}

TEST_F(StylingApply, TheChosenButtonStandsOutAmongItsSiblings) {
    chooseStyle(3);
    EXPECT_EQ(styleButton(3).localScale(), (Vec3{1.08f, 1.08f, 0.08f}));
    EXPECT_EQ(styleButton(2).localScale(), (Vec3{1, 1, 0}));
    applyAll(*level().brush1);
    play.seconds(1.0f);

    const engine::NodeRef& grid = level().colorGrids[3];
    click(gridButton(grid, 2));
    EXPECT_EQ(gridButton(grid, 2).localScale(), (Vec3{1.1f, 1.1f, 0}));
    for (int k : {0, 1, 3, 4, 5}) EXPECT_EQ(gridButton(grid, k).localScale(), (Vec3{1, 1, 0})) << k;
    EXPECT_EQ(level().circle2->parent(), &gridButton(grid, 2));
    EXPECT_EQ(level().current, 2);
}

TEST_F(StylingApply, TheCombedStylesGridComesInAndScrollsOnceThrough) {
    chooseStyle(5);
    applyAll(*level().brush1);
    play.seconds(0.45f);
    EXPECT_TRUE(level().colorGrids[5]->active());
    EXPECT_EQ(level().colorGrids[5]->position(), level().gridPos2->position());
    for (int k = 0; k < 8; ++k) {
        if (k != 5) {
            EXPECT_NE(level().colorGrids[size_t(k)]->position(), level().gridPos2->position()) << k;
        }
    }
    EXPECT_EQ(level().styleCount, 5);
    engine::Scrollbar* bar5 = level().colorGrids[5]->child(1).get<engine::Scrollbar>();
    play.seconds(0.25f);
    EXPECT_EQ(level().sb.get(), bar5);
    EXPECT_GT(bar5->value(), 0);
    EXPECT_LT(bar5->value(), 1);
    play.seconds(0.4f);
    EXPECT_EQ(bar5->value(), 1);
}

// An ornament chosen between a style and its combing writes its own number into
// `current`; the grid that comes is still the combed style's.
TEST_F(StylingApply, AnOrnamentChosenBeforeTheCombingDoesNotChangeWhichGridComes) {
    // One page holds a style, the ornament button and a curler, so no page turn puts
    // the comb down in between.
    turnTo(1);
    page(7).findChild("decBtn1")->setParent(&page(1));
    page(1).findChild("decBtn1")->setLocalPosition({0, -1.6f, 0});
    engine::Node& curler = *level().curlers[0];
    curler.setParent(&page(1));
    curler.setLocalPosition({4.0f, -1.6f, 0});

    play.tap(styleButton(3).position());
    play.seconds(0.55f);
    play.tap(page(1).findChild("decBtn1")->position());
    play.seconds(0.45f);
    click(gridButton(level().decGrid1, 1));
    EXPECT_EQ(level().current, 1);
    play.seconds(1.05f);
    // The curler arms the points again; the comb, still armed, combs them.
    take(curler);
    letGo();
    ASSERT_EQ(test::armedPoints(world).size(), size_t(kPoints));
    ASSERT_TRUE(armed(level().brush1));
    applyAll(*level().brush1);
    play.seconds(0.45f);
    EXPECT_EQ(level().styleCount, 3);
    EXPECT_EQ(level().colorGrids[3]->position(), level().gridPos2->position());
    EXPECT_EQ(level().colorGrids[1]->position(), away());
    EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
}

// A curler curls her hair in the colour it has now: the last colour sprayed on the style
// in place, her own after a new style is combed, and a curl keeps it for the next curl.
TEST_F(StylingApply, ACurlTakesTheColourHerHairHasNow) {
    struct Case {
        const char* name;
        std::function<void(StylingApply&)> before;
        int colour;  // 0 her own, else the dye's number in the colour grids
    };
    auto spray = [](StylingApply& f, int style, int colour) {
        f.combStyle(style);
        f.click(f.gridButton(f.level().colorGrids[size_t(style)], colour));
        f.play.seconds(0.55f);
        f.applyAll(*f.level().brush2);
        f.play.seconds(1.0f);
    };
    auto curl = [](StylingApply& f, int k) {
        f.turnTo(4 + k / 2);
        f.applyAll(*f.level().curlers[size_t(k)]);
        f.play.seconds(1.0f);
    };
    const Case cases[] = {
        {"undyed", [](StylingApply&) {}, 0},
        {"dyed", [&](StylingApply& f) { spray(f, 1, 2); }, 2},
        {"dyed, then a new style", [&](StylingApply& f) { spray(f, 1, 2); f.combStyle(3); }, 0},
        {"dyed, then curled once", [&](StylingApply& f) { spray(f, 1, 1); curl(f, 1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openStyling("level1", kPoints);
        c.before(*this);
        curl(*this, 0);
        engine::Node& curled = level().curlers[0]->child(1);
        engine::Node& want = c.colour == 0 ? curled : *curled.findChild(std::to_string(c.colour));
        EXPECT_EQ(picture(level().lowerStyle), want.get<engine::Sprite>()->picture);
        EXPECT_TRUE(faults().empty()) << testing::PrintToString(faults());
    }
}

}  // namespace

// The spray let go a moment before another style is tapped is still sliding back to
// where it was picked up: the style parks it out of view all the same, so only the comb
// waits beside her.
TEST_F(StylingApply, ASprayLetGoJustBeforeANewStyleIsParked) {
    combStyle(1);
    click(gridButton(level().colorGrids[1], 2));
    play.seconds(0.55f);
    engine::Node& spray = *level().brush2;
    take(spray);
    touch(*points()[0]);
    letGo();
    play.tap(styleButton(0).position());
    play.seconds(1.0f);
    EXPECT_LT(spray.position().x, -5.625f) << "the spray slid back into view beside the comb";
    EXPECT_TRUE(armed(level().brush1));
}

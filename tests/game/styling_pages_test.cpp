// Turning the styling table's pages: each arrow slides the page in view out one way and
// its neighbour in from the other side; at either end nothing moves, but every grid
// still leaves, the comb and spray are put down, and arrows and curlers rest a moment.
#include <gtest/gtest.h>

#include "engine/physics/box_trigger.h"
#include "styling_fixture.h"

namespace {

using engine::Vec3;

class StylingPages : public ::testing::Test, public test::StylingLevel {
protected:
    void SetUp() override { openStyling("level1"); }
    bool arrowsPressable() { return pressable(arrow("arrowNext")) && pressable(arrow("arrowBack")); }
    bool curlersPressable() {
        for (const engine::NodeRef& c : level().curlers)
            if (!pressable(*c)) return false;
        return true;
    }
    std::vector<Vec3> pagePlaces() {
        std::vector<Vec3> out;
        for (int k = 0; k < 8; ++k) out.push_back(page(k).localPosition());
        return out;
    }
};

TEST_F(StylingPages, EachArrowSlidesOnePageOutAndItsNeighbourIn) {
    struct Turn {
        const char* arrow;
        int from, to;
        float leavesTo;  // where the page in view goes; its neighbour comes from the other side
    };
    std::vector<Turn> turns;
    for (int k = 0; k < 7; ++k) turns.push_back({"arrowNext", k, k + 1, 14});
    for (int k = 7; k > 0; --k) turns.push_back({"arrowBack", k, k - 1, -14});
    for (const Turn& t : turns) {
        SCOPED_TRACE(std::string(t.arrow) + " on page " + std::to_string(t.from));
        ASSERT_EQ(level().arrowCounter, t.from);
        play.tap(arrow(t.arrow).position());
        play.seconds(0.2f);
        // Half-way the incoming page is still on the side it came from, the outgoing one
        // on its way to the other side.
        EXPECT_LT(page(t.to).localPosition().x * t.leavesTo, 0);
        EXPECT_GT(page(t.from).localPosition().x * t.leavesTo, 0);
        play.seconds(0.25f);
        EXPECT_EQ(page(t.from).localPosition(), (Vec3{t.leavesTo, 0, 0}));
        EXPECT_EQ(page(t.to).localPosition(), (Vec3{0, 0, 0}));
        EXPECT_EQ(level().arrowCounter, t.to);
    }
}

TEST_F(StylingPages, AnArrowAtEitherEndMovesNoPageButPutsEverythingAway) {
    // Page 0 with the comb armed; page 7 with the ornament grid in view.
    struct End {
        int page;
        const char* arrow;
    };
    for (End end : {End{0, "arrowBack"}, End{7, "arrowNext"}}) {
        SCOPED_TRACE(end.arrow);
        turnTo(end.page);
        if (end.page == 0) {
            chooseStyle(1);
            ASSERT_TRUE(armed(level().brush1));
        } else {
            play.tap(page(7).findChild("decBtn1")->position());
            play.seconds(0.5f);
            ASSERT_EQ(level().decGrid1->position(), level().gridPos2->position());
        }
        std::vector<Vec3> before = pagePlaces();
        play.tap(arrow(end.arrow).position());
        EXPECT_FALSE(arrowsPressable());
        EXPECT_FALSE(curlersPressable());
        EXPECT_FALSE(armed(level().brush1));
        EXPECT_FALSE(armed(level().brush2));
        play.seconds(0.45f);
        EXPECT_EQ(pagePlaces(), before);
        EXPECT_EQ(level().arrowCounter, end.page);
        EXPECT_TRUE(arrowsPressable());
        EXPECT_TRUE(curlersPressable());
        for (const engine::NodeRef& grid : level().colorGrids) EXPECT_EQ(grid->position(), away());
        EXPECT_EQ(level().decGrid1->position(), away());
    }
}

}  // namespace

// A curler or the shiner let go just before a page turn is still sliding back to its
// slot: it leaves with its page and is in its slot when the page comes back, instead
// of staying in view over the next page.
TEST_F(StylingPages, AToolLetGoJustBeforeATurnLeavesWithItsPage) {
    struct Case {
        int page;
        engine::NodeRef game::level3::*single;  // null: the first curler
    };
    for (Case c : {Case{4, nullptr}, Case{6, &game::level3::shiner}}) {
        engine::Node& tool = c.single ? *(level().*c.single) : *level().curlers[0];
        SCOPED_TRACE(tool.path());
        turnTo(c.page);
        play.seconds(1.1f);  // the curlers rest a second after a turn
        Vec3 slot = tool.localPosition();
        take(tool);
        play.moveTo(tool.position() + Vec3{0, 4, 0});
        play.frames(3);
        play.release(tool.position());
        play.frames();
        turn("arrowNext");
        play.seconds(1.0f);
        EXPECT_LT((tool.localPosition() - slot).length(), 1e-4f) << "it stayed in view over page " << c.page + 1;
        turn("arrowBack");
        EXPECT_LT((tool.localPosition() - slot).length(), 1e-4f);
    }
}

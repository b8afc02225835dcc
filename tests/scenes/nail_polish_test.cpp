// Polish brushing on the real nail board of "level5", played through input: a colour
// tapped in grid 1 or 5 arms the brush, the brush reveals it point by point, and the
// last point makes it the nail's polish and offers the tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/level/drag_tool.h"
#include "support/nail_board_play.h"

namespace {

using engine::Node;

// Fixture for polish tests: each one starts with the board open and nail 1 chosen. The helpers
// look their nodes up again at every call, so they show the state after the latest input and not a
// remembered one.
class NailPolish : public test::NailBoardPlay {
protected:
    void SetUp() override {
        openBoard();
        chooseNail(1);
    }
    // The index has to match the nail chosen in SetUp; choosing another nail there would leave
    // these helpers looking at an untouched layer.
    Node& layer() { return *level().decoNail[1]; }
    // Relies on child order: the layer's child 0 is the reveal and child 1 holds the brush points.
    Node& reveal() { return layer().child(0); }
    Node& points() { return layer().child(1); }
    Node& brush() { return *level().brushNail; }
    const std::string& picture(Node& n) { return n.get<engine::Sprite>()->picture; }
    const std::string& thumbnail(int grid, int k) { return item(grid, k).child(0).get<engine::Image>()->picture; }
    // Reads the sprite component's flag, not the node's active state, because the reveal and the
    // points are children of this same node and are needed while the coat itself is still hidden.
    bool coatShown() { return layer().get<engine::Sprite>()->enabled(); }
    void touchPoint(int k) { touchAt(brush(), points().child(size_t(k)).position()); }
    void brushAll() {
        for (size_t k = 0; k < points().childCount(); ++k) touchPoint(int(k));
    }
};

TEST_F(NailPolish, CompletesOnTheMthDistinctPointAsTheBarRisesByOneMth) {
    tapItem(1, 2);
    EXPECT_EQ(picture(reveal()), thumbnail(1, 2)) << "the reveal lays the thumbnail's picture";
    takeUp(brush());
    const int m = int(points().childCount());
    // With a single point the loop below would never run, and the checks of a half-done nail would
    // pass without testing anything.
    ASSERT_GE(m, 2);
    for (int k = 0; k < m - 1; ++k) {
        touchPoint(k);
        // With m = 4 the bar reads 0.25, 0.5 and 0.75 after points 0, 1 and 2. The last point is
        // touched outside the loop because it hides the bar.
        EXPECT_NEAR(bar(), float(k + 1) / float(m), 1e-4f) << "after point " << k;
        touchPoint(k);  // the same point again counts nothing
        EXPECT_NEAR(bar(), float(k + 1) / float(m), 1e-4f) << "point " << k << " twice";
    }
    EXPECT_FALSE(coatShown());
    EXPECT_FALSE(level().tickBtn1->activeInTree());
    touchPoint(m - 1);

    EXPECT_TRUE(coatShown()) << "the colour now covers the whole nail";
    EXPECT_EQ(picture(layer()), thumbnail(1, 2));
    EXPECT_FALSE(reveal().activeInTree());
    for (Node* p : childrenOf(points())) EXPECT_FALSE(p->activeInTree()) << p->name() << " is cleared";
    // Checked before letGo, so the tool must stop on the last point itself while the finger is
    // still down.
    EXPECT_TRUE(brush().get<game::level3DragTool>()->isStop);
    EXPECT_FALSE(barShown());
    EXPECT_TRUE(level().tickBtn1->activeInTree()) << "a finished polish offers the tick";
    letGo();
    play.seconds(0.8f);
    EXPECT_LT(brush().position().x, -5.625f) << "the brush has left the view";
}

// Pressing another colour half-way starts its points and its bar from nothing.
TEST_F(NailPolish, AnotherColourHalfWayResetsTheCountAndTheBar) {
    tapItem(1, 0);
    takeUp(brush());
    touchPoint(0);
    // Guards the reset check: if the bar had never risen, finding it at 0 later would prove
    // nothing.
    ASSERT_GT(bar(), 0);
    letGo();
    play.tap(item(1, 3).position());
    EXPECT_EQ(bar(), 0) << "the bar shows no progress of the new colour";
    EXPECT_FALSE(barShown());
    EXPECT_EQ(picture(reveal()), thumbnail(1, 3));
    for (Node* p : childrenOf(points())) EXPECT_FALSE(touched(*p)) << p->name() << " is armed again";

    const int m = int(points().childCount());
    takeUp(brush());
    // Point 0 was already brushed in the old colour and must count again. With m = 4 it brings the
    // bar to 0.25; a count carried over would give 0.5.
    for (int k = 0; k < m - 1; ++k) {
        touchPoint(k);
        EXPECT_NEAR(bar(), float(k + 1) / float(m), 1e-4f) << "after new point " << k;
    }
    EXPECT_FALSE(coatShown()) << "complete only on the M-th point of the new colour";
    touchPoint(m - 1);
    EXPECT_TRUE(coatShown());
    EXPECT_EQ(picture(layer()), thumbnail(1, 3));
}

TEST_F(NailPolish, AFinishedPolishStaysUnderANewColourUntilThatOneCompletes) {
    tapItem(1, 0);
    takeUp(brush());
    brushAll();
    letGo();
    // Taken as a copy, to be compared with the layer's picture after the second colour is tapped.
    const std::string first = thumbnail(1, 0);
    ASSERT_EQ(picture(layer()), first);

    tapItem(5, 4);
    EXPECT_TRUE(coatShown());
    EXPECT_EQ(picture(layer()), first) << "the finished polish stays";
    // Completing the first colour hid the reveal, so the new colour has to bring it back over the
    // finished coat.
    EXPECT_TRUE(reveal().activeInTree());
    EXPECT_EQ(picture(reveal()), thumbnail(5, 4));
    takeUp(brush());
    for (int k = 0; k + 1 < int(points().childCount()); ++k) touchPoint(k);
    EXPECT_EQ(picture(layer()), first);
    touchPoint(int(points().childCount()) - 1);
    EXPECT_EQ(picture(layer()), thumbnail(5, 4)) << "the new colour replaces it";
}

TEST_F(NailPolish, GridFiveColoursGiveTheBrushItsSecondLook) {
    const std::vector<std::string>& looks = level().brushNailSprite;
    ASSERT_EQ(looks.size(), 2u);
    struct Case {
        int grid;
        const std::string& look;
    };
    // The order 5, 1, 5 makes the look change in both directions, so a look that is set once and
    // never put back would fail.
    for (const Case& c : {Case{5, looks[1]}, Case{1, looks[0]}, Case{5, looks[1]}}) {
        tapItem(c.grid, 1);
        EXPECT_EQ(picture(brush()), c.look) << "a colour of grid " << c.grid;
        EXPECT_TRUE(pulsing(brush()));
    }
}

// A colour tapped on a panel still sliding out after a tab change is of that panel: the
// brush takes its grid's look, not the look of the tab pressed last.
TEST_F(NailPolish, AColourOnAPanelSlidingOutGivesTheBrushItsOwnGridsLook) {
    const std::vector<std::string>& looks = level().brushNailSprite;
    ASSERT_EQ(looks.size(), 2u);
    for (int from : {5, 1}) {
        SCOPED_TRACE(from);
        int to = from == 5 ? 1 : 5;
        openTab(from);
        play.tap(level().gridBtns->child(size_t(to)).position());
        // Confirms that the selected tab is already the new one, so the cell tapped next belongs
        // to the panel being left and the two sources of the look disagree.
        ASSERT_EQ(level().btnSelected, to);
        play.tap(item(from, 1).position());
        EXPECT_EQ(picture(reveal()), thumbnail(from, 1));
        EXPECT_EQ(picture(brush()), looks[from == 5 ? 1 : 0]);
    }
}

}  // namespace

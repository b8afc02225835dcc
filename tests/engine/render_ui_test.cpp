// UI drawn for real: a slider's fill follows its value, a scroll view clips its content
// to its viewport and shows what scrolling moved in, a scroll bar's handle follows its
// value, and labels draw text.
#include "support/render_fixture.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace {

using engine::Vec3;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::near;

class RenderUi : public test::RenderTest {
protected:
    // The position is local to the parent, so an image made under a scroll view's content node
    // moves along when that node is scrolled.
    engine::Image& image(const std::string& name, engine::Node* parent, Vec3 at, engine::Vec2 size, engine::Colour c) {
        engine::Node& n = world.createNode(name, parent);
        n.setLocalPosition(at);
        auto& i = n.add<engine::Image>();
        i.picture = "";
        i.size = size;
        i.colour = c;
        return i;
    }
};

TEST_F(RenderUi, SliderFillFollowsItsValue) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    engine::Node& n = world.createNode("progress");
    n.setLocalPosition({0, 0, 0});
    auto& bar = n.add<engine::Slider>();
    bar.size = {8, 1};
    bar.background = "";
    bar.fill = "";
    bar.fillColour = kRed;
    // The bar runs from x = -4 to x = 4; the fill covers its left `value` part.
    for (float value : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(value);
        bar.setValue(value);
        frame();
        // Maps the value onto the bar's 8 units: 0.25 gives an edge at x = -2, so the samples are
        // taken at -2.2 (fill) and -1.8 (background).
        float edge = -4 + 8 * value;
        // At 0 there is no fill to sample, and edge - 0.2 would be x = -4.2, outside the bar.
        if (value > 0) {
            EXPECT_TRUE(near(at_({edge - 0.2f, 0, 0}), kRed));
        }
        // At 1 the fill reaches the bar's end and x = 4.2 would show the backdrop. At 0.9 the edge
        // is 3.2, so 3.4 is still on the bar.
        if (value < 1) {
            EXPECT_TRUE(near(at_({edge + 0.2f, 0, 0}), kWhite));
        }
        // The bar is 1 unit high and reaches y = 0.5, so 0.7 lies just above it.
        EXPECT_TRUE(near(at_({0, 0.7f, 0}), kBlue)) << "nothing drawn beyond the bar";
    }
}

TEST_F(RenderUi, ScrollViewClipsItsContentToTheViewportAndShowsWhatScrollsIn) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    engine::Node& viewNode = world.createNode("view");
    auto& view = viewNode.add<engine::ScrollView>();
    view.size = {6, 4};  // x in [-3, 3], y in [-2, 2]
    // With a viewport 4 units high this leaves 8 units of travel between position 1 (top) and 0
    // (bottom).
    view.contentHeight = 12;
    engine::Node& content = world.createNode("content", &viewNode);
    // Spans y from 2 down to -10, so its top edge meets the viewport's top at position 1, and x
    // from -5 to 5.
    image("page", &content, {0, -4, 0}, {10, 12}, kWhite);       // wider and taller than the viewport
    image("first", &content, {0, 1, 0}, {2, 1}, kRed);           // visible at the top
    image("last", &content, {0, -8, 0}, {2, 1}, kGreen);         // below, until scrolled to
    view.content = content.id();
    view.setPosition(1);
    frame();
    EXPECT_TRUE(near(at_({0, 1, 0}), kRed));
    EXPECT_TRUE(near(at_({2.5f, -1.5f, 0}), kWhite)) << "content inside the viewport";
    // The page reaches x = 5, so this point would be white without clipping.
    EXPECT_TRUE(near(at_({4, 0, 0}), kBlue)) << "content beyond the viewport's side is clipped";
    EXPECT_TRUE(near(at_({0, -3, 0}), kBlue)) << "content below the viewport is clipped";
    // This is where "last" sits before scrolling; an unclipped view would show green here.
    EXPECT_TRUE(near(at_({0, -8, 0}), kBlue));

    view.setPosition(0);  // the bottom: the content moved up by 12 - 4 units
    frame();
    EXPECT_TRUE(near(at_({0, 0, 0}), kGreen)) << "the last item scrolled into view";
    // "first" has moved from y = 1 to y = 9, so red here would mean it is still drawn above the
    // viewport.
    EXPECT_TRUE(near(at_({0, 9, 0}), kBlue)) << "and what scrolled out above is clipped";
}

TEST_F(RenderUi, ScrollbarHandleFollowsItsValue) {
    // Track and handle get different colours, so a single pixel tells which of the two is drawn at
    // that point.
    picture("scrollbar_track", 4, 4, [](int, int) { return engine::sdl::Rgba{255, 255, 255, 255}; });
    picture("scrollbar_handle", 4, 4, [](int, int) { return engine::sdl::Rgba{255, 0, 0, 255}; });
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    auto& bar = world.createNode("bar").add<engine::Scrollbar>();
    bar.size = {0.5f, 8};  // vertical, y in [-4, 4]
    bar.handleSize = 0.25f;
    bar.setValue(1);
    frame();
    EXPECT_TRUE(near(at_({0, 3.5f, 0}), kRed)) << "value 1: the handle at the top";
    EXPECT_TRUE(near(at_({0, -3.5f, 0}), kWhite));
    bar.setValue(0);
    frame();
    EXPECT_TRUE(near(at_({0, -3.5f, 0}), kRed)) << "value 0: the handle at the bottom";
    EXPECT_TRUE(near(at_({0, 3.5f, 0}), kWhite));
}

TEST_F(RenderUi, LabelDrawsItsTextInItsColourCentredOnItsObject) {
    START_CANVAS_OR_SKIP();
    backdrop(kWhite);
    engine::Node& n = world.createNode("title");
    n.setLocalPosition({0, 2, 0});
    auto& label = n.add<engine::Label>();
    label.text = "MMMM";
    label.size = {8, 2};
    label.fontSize = 1.5f;
    label.colour = kRed;
    frame();
    int inked = 0, elsewhere = 0;
    // Samples about 60 points along the label's middle row; the strokes cover just some of them,
    // so a minimum count is checked, not each point.
    for (float x = -1.5f; x <= 1.5f; x += 0.05f) {
        if (near(at_({x, 2, 0}), kRed, 60)) ++inked;
        // The mirrored row is outside the label's box, which spans y from 1 to 3, so text placed
        // at the wrong height shows up here.
        if (!near(at_({x, -2, 0}), kWhite)) ++elsewhere;
    }
    EXPECT_GT(inked, 5) << "red strokes across the label's middle";
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace

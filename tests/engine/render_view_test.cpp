// Outputs of other shapes than the game's 540 x 960: a taller one shows more of the world
// above and below the play area, a wider one only the play area's width; past a
// backdrop's own rectangle its edge pixels carry on to the output's edges, and where no
// backdrop reaches the output shows the light background, never dark bars.
#include "support/render_fixture.h"

#include "engine/ui/image.h"

namespace {

using engine::Vec3;
using engine::sdl::Rgba;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::near;

class RenderView : public test::RenderTest {
protected:
    engine::Sprite& room(const char* picture) {
        engine::Sprite& s = rect("room", {}, {11.25f, 20}, kWhite, -100);
        s.picture = picture;
        s.backdrop = true;
        return s;
    }
    Rgba output(int x, int y) const { return image.at(x, y); }
};

TEST_F(RenderView, ATallOutputShowsTheWorldAboveAndBelowThePlayAreaOnTheRoomCarriedOn) {
    // The room: green wall over a blue floor.
    picture("wallAndFloor", 54, 96, [](int, int y) { return y < 48 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255}; });
    START_CANVAS_OR_SKIP(412, 915);
    room("wallAndFloor");
    rect("aboveThePlayArea", {0, 11, 0}, {2, 1}, kRed);
    frame();
    EXPECT_TRUE(near(output(206, 2), kGreen)) << "the wall carries on up to the top row";
    EXPECT_TRUE(near(output(20, 60), kGreen));
    EXPECT_TRUE(near(output(206, 912), kBlue)) << "the floor carries on down to the bottom row";
    EXPECT_TRUE(near(at_({0, 11, 0}), kRed)) << "the view reaches past the play area's top";
    EXPECT_TRUE(near(at_({0, 9, 0}), kGreen));
}

TEST_F(RenderView, WithoutABackdropTheSpareRowsAreTheLightBackground) {
    START_CANVAS_OR_SKIP(412, 915);
    rect("box", {}, {2, 2}, kRed);
    frame();
    for (int y : {2, 912}) {
        Rgba p = output(206, y);
        EXPECT_TRUE(near(p, {253 / 255.0f, 236 / 255.0f, 244 / 255.0f, 1}, 4)) << "row " << y;
    }
}

TEST_F(RenderView, AWideOutputShowsOnlyThePlayAreaWithTheRoomsEdgesBesideIt) {
    // A red left edge, a blue right edge, green between.
    picture("edges", 54, 96, [](int x, int) {
        return x == 0 ? Rgba{255, 0, 0, 255} : x == 53 ? Rgba{0, 0, 255, 255} : Rgba{0, 255, 0, 255};
    });
    START_CANVAS_OR_SKIP(1280, 800);
    room("edges");
    rect("pastTheRightEdge", {7.5f, 0, 0}, {2, 2}, kWhite, 5);
    engine::Node& label = world.createNode("pastTheLeftEdge");
    label.setLocalPosition({-7.5f, 3, 0});
    auto& ui = label.add<engine::Image>();
    ui.size = {2, 2};
    frame();
    EXPECT_TRUE(near(output(10, 400), kRed)) << "the left band is the room's left edge drawn out";
    EXPECT_TRUE(near(output(1270, 400), kBlue)) << "the right band is its right edge";
    EXPECT_TRUE(near(at_({7.5f, 0, 0}), kBlue)) << "a sprite past the play area is not drawn beside it";
    EXPECT_TRUE(near(at_({-7.5f, 3, 0}), kRed)) << "nor is UI";
    EXPECT_TRUE(near(at_({0, 0, 0}), kGreen));
}

}  // namespace

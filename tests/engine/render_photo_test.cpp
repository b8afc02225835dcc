// Photos and the picture bank drawn for real: a photo shows the world under the UI and
// not the UI, has the pixels asked for and covers the area asked for; a picture put in
// the bank is drawn by an Image like an art picture.
#include "support/render_fixture.h"

#include <optional>
#include <string>

#include "engine/render/picture_bank.h"
#include "engine/sdl/photo.h"
#include "engine/ui/image.h"

namespace {

using engine::Vec3;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::near;

class RenderPhoto : public test::RenderTest {
protected:
    engine::Image& panel(Vec3 at, engine::Vec2 size, engine::Colour c) {
        engine::Node& n = world.createNode("panel");
        n.setLocalPosition(at);
        auto& i = n.add<engine::Image>();
        i.size = size;
        i.colour = c;
        return i;
    }
};

TEST_F(RenderPhoto, APhotoShowsTheWorldUnderThePanelAtThePixelsAsked) {
    START_CANVAS_OR_SKIP();
    backdrop(kWhite);
    rect("left", {-1, 0, 0}, {2, 6}, kRed);
    rect("right", {1, 0, 0}, {2, 6}, kGreen);
    panel({0, 0, 0}, {10, 10}, kBlue);  // a UI panel over everything
    EXPECT_TRUE(near(drawnAt({-1, 0, 0}), kBlue)) << "the screen shows the panel";

    std::optional<std::string> png = canvas->photograph(world, {0, 0}, {4, 6}, {200, 300});
    ASSERT_TRUE(png);
    std::optional<engine::sdl::PixelImage> decoded = engine::sdl::decodePng(*png);
    ASSERT_TRUE(decoded);
    const engine::sdl::PixelImage& photo = *decoded;
    ASSERT_EQ(photo.width, 200);
    ASSERT_EQ(photo.height, 300);
    EXPECT_TRUE(near(photo.at(50, 150), kRed));
    EXPECT_TRUE(near(photo.at(150, 150), kGreen));
    EXPECT_TRUE(near(photo.at(100, 5), kRed) || near(photo.at(100, 5), kGreen)) << "the area's top edge is the rects'";

    // The frame on the canvas is untouched by the photo.
    frame();
    EXPECT_TRUE(near(at_({1, 0, 0}), kBlue));
}

TEST_F(RenderPhoto, APictureInTheBankIsDrawnLikeArt) {
    START_CANVAS_OR_SKIP();
    std::vector<uint8_t> red(16 * 16 * 4);
    for (size_t i = 0; i < red.size(); i += 4) red[i] = 255, red[i + 3] = 255;
    std::optional<std::string> png = engine::sdl::encodePng(red.data(), 16, 16);
    ASSERT_TRUE(png);
    world.pictures().put("photo:test", *png);
    backdrop(kWhite);
    panel({0, 0, 0}, {3, 3}, kWhite).picture = "photo:test";
    panel({3, 0, 0}, {2, 2}, kWhite).picture = "photo:missing";  // not in the bank: a placeholder and a warning
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), kRed));
    bool warned = false;
    for (const std::string& line : world.log().all()) warned = warned || line.find("photo:missing") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace

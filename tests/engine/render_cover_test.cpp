// What a full-screen ad covers is not drawn: under an opaque, flat-coloured image that
// covers the screen (the ad's surround) the frame holds the ad alone and fills no pixel of
// the scene, and once it goes the scene is back as it was, its masked layers and its kept
// bottom reused rather than built again. A see-through shade hides nothing.
#include "support/render_fixture.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"

namespace {

using engine::MaskMode;
using engine::sdl::FillPass;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::near;

class RenderCover : public test::RenderTest {
protected:
    engine::Node& cover(engine::Colour colour) {
        engine::Node& n = world.createNode("cover");
        auto& i = n.add<engine::Image>();
        i.picture = "";
        i.size = {11.25f, 20};
        i.colour = colour;
        i.coversScreen = true;
        engine::Node& card = world.createNode("card", &n);
        auto& c = card.add<engine::Image>();
        c.picture = "";
        c.size = {4, 3};
        c.colour = kRed;
        return n;
    }
    uint64_t scenePixels() const {
        const engine::sdl::FillCounts& f = canvas->filled();
        return f[FillPass::Backdrop] + f[FillPass::Sprites] + f[FillPass::Masks] + f[FillPass::Composition];
    }
};

TEST_F(RenderCover, AnOpaqueFullScreenImageHidesTheSceneUntilItGoes) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("foam", {0, -3, 0}, {6, 6}, kGreen, 1, MaskMode::VisibleInside);
    circle("rubbed", {0, -3, 0}, 1.5f);
    for (int i = 0; i < 30; ++i) frame();  // the bottom kept, the foam composed
    const engine::sdl::PixelImage before = image;
    const uint64_t composed = canvas->layersComposed();

    engine::Node& ad = cover({0.9f, 0.9f, 1, 1});
    frame();
    EXPECT_EQ(scenePixels(), 0u);
    EXPECT_TRUE(near(at_({0, -3, 0}), {0.9f, 0.9f, 1, 1})) << "the ad's surround over the foam";
    EXPECT_TRUE(near(at_({0, 0, 0}), kRed)) << "the ad's own card on it";

    world.destroy(ad);
    frame();
    EXPECT_GT(scenePixels(), 0u);
    EXPECT_EQ(canvas->layersComposed(), composed) << "the foam is drawn from its composed copy";
    EXPECT_EQ(image.rgba, before.rgba) << "the scene is back as it was";
}

TEST_F(RenderCover, ASeeThroughShadeOrAPictureHidesNothing) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    for (float alpha : {0.5f, 0.99f}) {
        SCOPED_TRACE(alpha);
        engine::Node& shade = cover({0, 0, 0, alpha});
        frame();
        EXPECT_GT(scenePixels(), 0u);
        world.destroy(shade);
    }
    engine::Node& picture = cover({1, 1, 1, 1});
    picture.get<engine::Image>()->picture = "ad_fullscreen";  // a picture may have holes
    frame();
    EXPECT_GT(scenePixels(), 0u);
}

}  // namespace

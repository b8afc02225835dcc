// Sprites drawn for real: sorting order (then distance, then hierarchy), position,
// rotation, scale, mirroring, tint and alpha; UI over the world; a missing picture is a
// placeholder and one warning.
#include "support/render_fixture.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/effects/particles.h"
#include "engine/ui/image.h"

namespace {

using engine::Vec3;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::near;

// Builds small scenes out of coloured rectangles, draws them on a real canvas and compares single
// pixels, looked up by world position, with the colour expected there. A scene has to be drawn
// again before a change to it can be seen, so tests either call frame() and then read several
// points with at_, or use drawnAt for a fresh look at one. Sample points are chosen just inside or
// outside an edge, so moving or resizing a sprite means working them out again. Some tests also
// read the world's log, to count warnings about pictures.
class RenderSprite : public test::RenderTest {};

TEST_F(RenderSprite, HigherSortingOrderIsDrawnOnTopWhateverTheCreationOrder) {
    START_CANVAS_OR_SKIP();
    rect("front", {0, 0, 0}, {2, 2}, kRed, 3);
    rect("back", {0, 0, 0}, {4, 4}, kBlue, 1);
    rect("sameOrderFirst", {0, 5, 0}, {2, 2}, kRed, 2);
    rect("sameOrderLater", {0, 5, 0}, {2, 2}, kGreen, 2);
    // Created before "far", so hierarchy order alone would put green on top; red shows only if z
    // is compared first.
    rect("near", {0, -5, -1}, {2, 2}, kRed, 2);
    rect("far", {0, -5, 1}, {2, 2}, kGreen, 2);
    frame();
    EXPECT_TRUE(near(at_({0, 0, 0}), kRed));
    // Outside the front square, which ends at x = 1, but inside the back one, which ends at x = 2.
    EXPECT_TRUE(near(at_({1.5f, 0, 0}), kBlue));
    EXPECT_TRUE(near(at_({0, 5, 0}), kGreen)) << "same order: later in the hierarchy is on top";
    EXPECT_TRUE(near(at_({0, -5, 0}), kRed)) << "same order: nearer the camera (smaller z) is on top";
}

TEST_F(RenderSprite, TransformPlacesRotatesAndScalesTheSprite) {
    START_CANVAS_OR_SKIP();
    engine::Sprite& bar = rect("bar", {2, 3, 0}, {4, 0.5f}, kRed);
    // Upright, the bar covers x 1.75 to 2.25 and y 1 to 5, so (2, 4.6) is on it. Lying flat it
    // would have reached x = 4 and covered (3.5, 3).
    bar.node().setLocalRotation({0, 0, 90});
    engine::Node& parent = world.createNode("parent");
    parent.setLocalPosition({-3, -4, 0});
    parent.setLocalScale({2, 2, 1});
    engine::Sprite& child = rect("child", {}, {1, 1}, kGreen);
    // With false the child keeps its local position and scale, so it is centred on the parent at
    // (-3, -4) and grows to 2 x 2. It then spans x -4 to -2 and y -5 to -3, which puts (-3.9,
    // -4.9) just inside a corner and x = -4.2 just outside.
    child.node().setParent(&parent, false);
    frame();
    EXPECT_TRUE(near(at_({2, 4.6f, 0}), kRed)) << "a bar turned upright reaches up";
    EXPECT_FALSE(near(at_({3.5f, 3, 0}), kRed)) << "and no longer reaches sideways";
    EXPECT_TRUE(near(at_({-3.9f, -4.9f, 0}), kGreen)) << "the parent's scale doubles the child";
    EXPECT_FALSE(near(at_({-4.2f, -4, 0}), kGreen));
}

TEST_F(RenderSprite, FlipAndMirroredScaleShowThePictureReversed) {
    picture("halves", 32, 16, [](int x, int) { return x < 16 ? engine::sdl::Rgba{255, 0, 0, 255} : engine::sdl::Rgba{0, 0, 255, 255}; });
    START_CANVAS_OR_SKIP();
    struct Case {
        const char* name;
        bool flipX;
        float scaleX;
        engine::Colour left;
    };
    // The flip and the negative scale each reverse the picture once, so together they cancel and
    // red is on the left again.
    const Case cases[] = {{"plain", false, 1, kRed}, {"flipX", true, 1, kBlue}, {"mirrored", false, -1, kBlue},
                          {"flipped and mirrored", true, -1, kRed}};
    // Rows sit at y = 6, 3, 0 and -3; sprites 2 units tall leave a gap of 1 between them. The
    // checking loop must step y in the same way.
    float y = 6;
    for (const Case& c : cases) {
        engine::Sprite& s = rect(c.name, {0, y, 0}, {4, 2}, kWhite);
        s.picture = "halves";
        s.flipX = c.flipX;
        s.node().setLocalScale({c.scaleX, 1, 1});
        y -= 3;
    }
    frame();
    y = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(near(at_({-1, y, 0}), c.left));
        EXPECT_FALSE(near(at_({1, y, 0}), c.left));
        y -= 3;
    }
}

TEST_F(RenderSprite, TintAndAlphaBlendOverWhatIsBelow) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("half", {-2, 0, 0}, {2, 2}, {1, 0, 0, 0.5f});
    rect("opaque", {2, 0, 0}, {2, 2}, {0, 1, 0, 3.0f});  // alpha above 1 is opaque
    rect("invisible", {0, 4, 0}, {2, 2}, {1, 0, 0, 0});
    frame();
    // Half of red over blue: 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) = (0.5, 0, 0.5).
    EXPECT_TRUE(near(at_({-2, 0, 0}), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(near(at_({2, 0, 0}), kGreen));
    EXPECT_TRUE(near(at_({0, 4, 0}), kBlue));
}

// A drop whose picture is transparent black around it, magnified and half faded over
// white, drawn plainly and in a masked layer: every pixel lies between the drop's colour
// and white (blue stays full), so no dark fringe from the transparent texels shows and
// the fading drop keeps its hue.
TEST_F(RenderSprite, AFadingPictureKeepsItsHueToItsEdges) {
    picture("drop", 8, 8, [](int x, int y) {
        // The opaque block is 4 x 4 texels inside a transparent border 2 wide. Drawn 4 units
        // across, a texel is half a unit, so the drop fills -1 to 1 and its edges are well inside
        // the sampled square.
        bool in = x >= 2 && x < 6 && y >= 2 && y < 6;
        return in ? engine::sdl::Rgba{60, 150, 255, 255} : engine::sdl::Rgba{0, 0, 0, 0};
    });
    START_CANVAS_OR_SKIP();
    backdrop(kWhite);
    for (engine::MaskMode mode : {engine::MaskMode::None, engine::MaskMode::VisibleInside}) {
        engine::Sprite& drop = rect("drop", {0, 0, 0}, {4, 4}, {1, 1, 1, 0.5f}, 1, mode);
        drop.picture = "drop";
        // Radius 5 reaches past the sprite's corners, about 2.83 away, so the mask cuts nothing
        // off and only the way of drawing differs.
        if (mode != engine::MaskMode::None) circle("mask", {0, 0, 0}, 5);
        frame();
        // Lowest blue found. If black bled in, an edge texel halfway to transparent would have
        // blue 127 and alpha 0.5, faded to 0.25: about 0.25 * 127 + 0.75 * 255 = 223, well under
        // the limit of 250.
        int worst = 255;
        for (float y = -2; y <= 2; y += 0.05f)
            for (float x = -2; x <= 2; x += 0.05f) worst = std::min(worst, int(at_({x, y, 0}).b));
        EXPECT_GE(worst, 250) << "a fringe darker than the drop and the white below it, mask mode " << int(mode);
        EXPECT_TRUE(near(at_({0, 0, 0}), {(60 / 255.0f + 1) / 2, (150 / 255.0f + 1) / 2, 1, 1}));
        // Hidden before the next pass, or two half-faded drops would blend over each other and the
        // centre colour would be wrong.
        drop.node().setActive(false);
    }
}

TEST_F(RenderSprite, DisabledAndInactiveSpritesAreNotDrawn) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("disabled", {-2, 0, 0}, {2, 2}, kRed).setEnabled(false);
    rect("inactive", {2, 0, 0}, {2, 2}, kRed).node().setActive(false);
    frame();
    EXPECT_TRUE(near(at_({-2, 0, 0}), kBlue));
    EXPECT_TRUE(near(at_({2, 0, 0}), kBlue));
}

TEST_F(RenderSprite, UiIsDrawnOverTheWorldInHierarchyOrder) {
    START_CANVAS_OR_SKIP();
    rect("world", {}, {6, 6}, kRed, 1000);
    engine::Node& panel = world.createNode("panel");
    auto& a = panel.add<engine::Image>();
    a.size = {3, 3};
    a.colour = kGreen;
    engine::Node& badge = world.createNode("badge", &panel);
    // The badge covers x 0.5 to 1.5, wholly within the panel, so at (1, 0) both are present and
    // only the drawing order decides the colour.
    badge.setLocalPosition({1, 0, 0});
    auto& b = badge.add<engine::Image>();
    b.size = {1, 1};
    b.colour = kBlue;
    frame();
    EXPECT_TRUE(near(at_({-1, 0, 0}), kGreen)) << "UI over a sprite of any sorting order";
    EXPECT_TRUE(near(at_({1, 0, 0}), kBlue)) << "a child over its parent";
    EXPECT_TRUE(near(at_({2.5f, 0, 0}), kRed));
}

TEST_F(RenderSprite, MissingPictureIsAPlaceholderAndOneWarning) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("ghost", {}, {3, 3}, kWhite).picture = "no_such_picture";
    rect("escape", {0, 5, 0}, {3, 3}, kWhite).picture = "../../etc/passwd";
    frame();
    // The second frame asks for the same missing picture again; the count below must still be 1,
    // so the warning is per picture and not per frame.
    frame();
    EXPECT_FALSE(near(at_({0, 0, 0}), kBlue, 30)) << "something is drawn in its place";
    EXPECT_FALSE(near(at_({0, 5, 0}), kBlue, 30));
    auto lines = world.log().all();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no_such_picture") != std::string::npos; }),
              1);
}

// A tool waiting hidden in the scene has its picture loaded with the scene's first frame,
// not in the frame it first shows in: with its file gone by then, it still shows.
TEST_F(RenderSprite, AHiddenObjectsPictureIsLoadedWithTheScenesFirstFrame) {
    picture("waiting_tool", 16, 16, [](int, int) { return engine::sdl::Rgba{255, 0, 0, 255}; });
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    engine::Sprite& tool = rect("tool", {}, {3, 3}, kWhite);
    tool.picture = "waiting_tool";
    tool.node().setActive(false);
    // This frame, drawn with the tool still inactive, is the one that has to load its picture, as
    // the file is deleted straight afterwards.
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), kBlue));
    std::filesystem::remove(artDir / "waiting_tool.png");
    tool.node().setActive(true);
    // The white tint leaves the picture's own red unchanged, so red here means the real picture
    // and not a placeholder.
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), kRed));
    auto lines = world.log().all();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("waiting_tool") != std::string::npos; }),
              0);
}

TEST_F(RenderSprite, LiveParticlesAreDrawnWhereTheyAre) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    engine::Node& n = world.createNode("sparkles");
    n.setLocalPosition({0, 2, 0});
    auto& p = n.add<engine::Particles>();
    p.picture = "";
    p.colour = kRed;
    // With no speed the particles stay at the node, so one sample point is enough to find them.
    p.speed = 0;
    p.size = 1;
    p.burst = 3;
    p.play();
    world.runFrame(1.0f / 60);
    EXPECT_TRUE(near(drawnAt({0, 2, 0}), kRed));
    // One step longer than the whole lifetime, so that every particle of the burst has expired by
    // the next drawing.
    world.runFrame(p.lifetime + 0.1f);
    EXPECT_TRUE(near(drawnAt({0, 2, 0}), kBlue)) << "particles past their lifetime are gone";
}

}  // namespace

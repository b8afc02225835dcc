// Sprite masks drawn for real: a masked layer shows only inside (or only outside) the union
// of the enabled masks that apply to it, keeps its alpha, sits at its place in the sorting
// order, and follows masks that move or switch off from one frame to the next.
#include "support/render_fixture.h"

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace {

using engine::MaskMode;
using engine::Vec3;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::near;

using RenderMask = test::RenderTest;

// Two enabled circles (the union), one disabled circle, and one whose order range leaves the
// layer out; a red layer over a blue backdrop.
struct MaskCase {
    MaskMode mode;
    engine::Colour inUnion, elsewhere;
};

TEST_F(RenderMask, LayerShowsOnlyInsideOrOutsideTheUnionOfApplyingEnabledMasks) {
    START_CANVAS_OR_SKIP();
    for (MaskCase c : {MaskCase{MaskMode::VisibleInside, kRed, kBlue}, MaskCase{MaskMode::VisibleOutside, kBlue, kRed}}) {
        SCOPED_TRACE(engine::maskModeName(c.mode));
        for (engine::Node* n : world.roots()) world.destroy(*n);
        world.runFrame(1.0f / 60);
        backdrop(kBlue);
        rect("layer", {}, {11.25f, 20}, kRed, 5, c.mode);
        circle("a", {-2, 0, 0}, 1.0f);
        circle("b", {2, 3, 0}, 1.5f);
        circle("off", {0, -5, 0}, 1.0f).setEnabled(false);
        engine::Mask& other = circle("other", {0, 6, 0}, 1.0f);
        other.minOrder = 10;
        frame();

        EXPECT_TRUE(near(at_({-2, 0, 0}), c.inUnion));
        EXPECT_TRUE(near(at_({-2, 0.8f, 0}), c.inUnion)) << "just inside the first circle's rim";
        EXPECT_TRUE(near(at_({2, 3, 0}), c.inUnion));
        EXPECT_TRUE(near(at_({3.3f, 3, 0}), c.inUnion)) << "just inside the larger circle";
        EXPECT_TRUE(near(at_({-2, 1.2f, 0}), c.elsewhere)) << "just outside the first circle";
        EXPECT_TRUE(near(at_({0, 0, 0}), c.elsewhere)) << "between the circles";
        EXPECT_TRUE(near(at_({0, -5, 0}), c.elsewhere)) << "a disabled mask does not count";
        EXPECT_TRUE(near(at_({0, 6, 0}), c.elsewhere)) << "a mask whose range leaves the layer out does not count";
        EXPECT_TRUE(near(at_({4, -8, 0}), c.elsewhere));
    }
}

TEST_F(RenderMask, WithNoEnabledMaskInsideShowsNothingAndOutsideShowsAll) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    engine::Sprite& layer = rect("layer", {}, {4, 4}, kRed, 1, MaskMode::VisibleInside);
    circle("a", {0, 0, 0}, 1.0f).setEnabled(false);
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), kBlue));
    layer.mask = MaskMode::VisibleOutside;
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), kRed));
    EXPECT_TRUE(near(at_({0, 5, 0}), kBlue)) << "the layer itself is only 4 units tall";
}

TEST_F(RenderMask, MaskedLayerKeepsItsAlpha) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("layer", {}, {11.25f, 20}, {1, 0, 0, 0.5f}, 1, MaskMode::VisibleInside);
    circle("a", {0, 0, 0}, 2.0f);
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(near(at_({0, 3, 0}), kBlue));
}

TEST_F(RenderMask, MaskedLayerKeepsItsPlaceInTheSortingOrder) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("above", {0, 0, 0}, {1, 1}, kGreen, 9);  // created first, drawn last
    rect("layer", {}, {11.25f, 20}, kRed, 5, MaskMode::VisibleInside);
    rect("below", {2, 0, 0}, {1, 1}, kGreen, 1);  // covered by the layer where the mask is
    circle("a", {0, 0, 0}, 3.0f);
    frame();
    EXPECT_TRUE(near(at_({0, 0, 0}), kGreen));
    EXPECT_TRUE(near(at_({2, 0, 0}), kRed));
    EXPECT_TRUE(near(at_({1, 0.9f, 0}), kRed));
}

// The composed layer is kept between frames: it must follow every change that shows.
TEST_F(RenderMask, LayerFollowsMasksAndSpritesThatChangeBetweenFrames) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    engine::Sprite& layer = rect("layer", {}, {11.25f, 20}, kRed, 1, MaskMode::VisibleInside);
    engine::Mask& m = circle("a", {-3, 0, 0}, 1.0f);
    frame();  // new: composed
    frame();  // still: drawn from the composed copy
    EXPECT_TRUE(near(at_({-3, 0, 0}), kRed));
    EXPECT_GT(canvas->layersReused(), 0u);

    m.node().setLocalPosition({3, 0, 0});
    frame();
    EXPECT_TRUE(near(at_({-3, 0, 0}), kBlue)) << "the mask moved away";
    EXPECT_TRUE(near(at_({3, 0, 0}), kRed));

    layer.colour = kGreen;
    EXPECT_TRUE(near(drawnAt({3, 0, 0}), kGreen)) << "the layer's sprite changed colour";

    circle("b", {0, 5, 0}, 1.0f);
    EXPECT_TRUE(near(drawnAt({0, 5, 0}), kGreen)) << "a new mask joined the union";

    m.setEnabled(false);
    EXPECT_TRUE(near(drawnAt({3, 0, 0}), kBlue)) << "a mask switched off";
    m.node().setActive(false);
    m.setEnabled(true);
    EXPECT_TRUE(near(drawnAt({3, 0, 0}), kBlue)) << "a mask on an inactive object";
}

// Overlapping sprites of one layer are cut once, as a whole: the top one's alpha blends
// over the bottom one inside the mask, not over the backdrop.
TEST_F(RenderMask, OverlappingSpritesOfOneLayerAreComposedTogether) {
    START_CANVAS_OR_SKIP();
    backdrop(kBlue);
    rect("bottom", {}, {6, 6}, kRed, 1, MaskMode::VisibleInside);
    rect("top", {}, {6, 6}, {0, 1, 0, 0.5f}, 1, MaskMode::VisibleInside);
    circle("a", {0, 0, 0}, 2.0f);
    EXPECT_TRUE(near(drawnAt({0, 0, 0}), {0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(near(at_({0, 2.5f, 0}), kBlue));
}

// Screen-sized layers do not share a page of composed layers: four of them need four,
// and each must still show in its place while one of them changes and the others are
// drawn from what was kept. Layer k has holes where every layer below it shows.
TEST_F(RenderMask, ManyScreenSizedLayersEachShowWhereTheLayersAboveLeaveHoles) {
    START_CANVAS_OR_SKIP();
    const engine::Colour colours[] = {kRed, kGreen, kBlue, {1, 1, 0, 1}};
    const Vec3 spots[] = {{-3, -5, 0}, {3, -5, 0}, {-3, 5, 0}, {3, 5, 0}};
    std::vector<engine::Mask*> topHoles;
    for (int k = 0; k < 4; ++k) {
        rect("layer", {}, {11.25f, 20}, colours[k], k, MaskMode::VisibleOutside);
        for (int below = 0; below < k; ++below) {
            engine::Mask& hole = circle("hole", spots[below], 1.0f);
            hole.minOrder = hole.maxOrder = k;
            if (k == 3) topHoles.push_back(&hole);
        }
    }
    frame();  // all four composed, each in a page of its own
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        frame();
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(near(at_(spots[k]), colours[k])) << "layer " << k;
        EXPECT_TRUE(near(at_({0, 0, 0}), colours[3])) << "the top layer everywhere else";
        // Only the top layer changes: its first hole moves a little, and still holds the spot.
        topHoles[0]->node().setLocalPosition(spots[0] + Vec3{0.1f * float(round + 1), 0, 0});
    }
    EXPECT_GT(canvas->layersReused(), 0u);
}

}  // namespace

// Anchored objects on outputs of other shapes: out to the view's top or bottom edge by the
// view's margin and back when the output changes; under an anchored parent each still
// lands at its own edge, and `Centre` keeps an object on the play area.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_anchor.h"

namespace {

using engine::Node;
using engine::ScreenAnchor;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

Node& anchored(engine::World& w, const char* name, Vec3 at, ScreenAnchor::Edge edge, Node* parent = nullptr) {
    Node& n = w.createNode(name, parent);
    n.setLocalPosition(at);
    n.add<ScreenAnchor>().edge = edge;
    return n;
}

TEST(ScreenAnchor, KeepsItsObjectAtItsDistanceFromTheViewsEdgeAsTheOutputChanges) {
    engine::World w;
    Node& bar = anchored(w, "bar", {0, 7.7f, 0}, ScreenAnchor::Edge::Top);
    Node& row = anchored(w, "row", {-4.4f, -7.8f, 0}, ScreenAnchor::Edge::Bottom);
    Node& label = w.createNode("label", &row);
    label.setLocalPosition({0, 1, 0});
    w.runFrame(kFrame);
    EXPECT_FLOAT_EQ(bar.position().y, 7.7f) << "the game's own shape: where the scene put it";

    w.camera().fitOutput(412, 915);
    w.runFrame(kFrame);
    float margin = w.camera().viewMargin();
    ASSERT_GT(margin, 2.4f);
    EXPECT_NEAR(bar.position().y, 7.7f + margin, 1e-4f);
    EXPECT_NEAR(row.position().y, -7.8f - margin, 1e-4f);
    EXPECT_NEAR(row.position().x, -4.4f, 1e-5f);
    EXPECT_NEAR(label.position().y, -6.8f - margin, 1e-4f) << "what is under it goes along";

    w.camera().fitOutput(1080, 1920);
    w.runFrame(kFrame);
    EXPECT_NEAR(bar.position().y, 7.7f, 1e-4f) << "back on an output of the game's shape";
    EXPECT_NEAR(row.position().y, -7.8f, 1e-4f);
}

TEST(ScreenAnchor, UnderAnAnchoredParentEachLandsAtItsOwnEdge) {
    engine::World w;
    w.camera().fitOutput(412, 915);
    Node& next = anchored(w, "next", {4.6f, 7.7f, 0}, ScreenAnchor::Edge::Top);
    Node& corner = anchored(w, "corner", {-9.35f, -2, 0}, ScreenAnchor::Edge::Top, &next);
    Node& message = anchored(w, "message", {-4.6f, -15.7f, 0}, ScreenAnchor::Edge::Bottom, &next);
    Node& box = anchored(w, "box", {-4.6f, -7.7f, 0}, ScreenAnchor::Edge::Centre, &next);
    Node& inactive = anchored(w, "inactive", {0, -8, 0}, ScreenAnchor::Edge::Bottom);
    inactive.setActive(false);
    w.runFrame(kFrame);
    float margin = w.camera().viewMargin();
    EXPECT_NEAR(next.position().y, 7.7f + margin, 1e-4f);
    EXPECT_NEAR(corner.position().y, 5.7f + margin, 1e-4f) << "top under top: the parent's move is enough";
    EXPECT_NEAR(message.position().y, -8 - margin, 1e-4f) << "bottom under top";
    EXPECT_NEAR(box.position().y, 0, 1e-4f) << "the centre stays on the play area";
    inactive.setActive(true);
    EXPECT_NEAR(inactive.position().y, -8 - margin, 1e-4f) << "caught up as it shows";
}

// An owner that puts its object back where the game's own shape has it (the ad banner,
// shown again) asks the anchor to shift it afresh.
TEST(ScreenAnchor, PlacedAgainItIsShiftedAfresh) {
    engine::World w;
    w.camera().fitOutput(412, 915);
    Node& banner = anchored(w, "banner", {0, 9.5f, 0}, ScreenAnchor::Edge::Top);
    w.runFrame(kFrame);
    banner.setLocalPosition({0, 9.5f, 0});
    banner.get<ScreenAnchor>()->placed();
    EXPECT_NEAR(banner.position().y, 9.5f + w.camera().viewMargin(), 1e-4f);
    w.runFrame(kFrame);
    EXPECT_NEAR(banner.position().y, 9.5f + w.camera().viewMargin(), 1e-4f);
}

}  // namespace

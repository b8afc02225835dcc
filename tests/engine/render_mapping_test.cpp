// Fitting the 540 x 960 game to any output: uniformly scaled and centred, a touch maps
// back to the logical pixel drawn there, and on a taller output the view grows above and
// below the play area (up to the tallest view) while a wider one keeps the play area's.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen_mapping.h"

namespace {

using engine::ScreenMapping;

TEST(RenderMapping, GameFitsTheOutputUniformlyAndCentredAndTheViewGrowsOnlyUpAndDown) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY, viewTop, viewBottom;
    };
    const Case cases[] = {
        {540, 960, 1, 0, 0, 0, 960},               // exact
        {1080, 1920, 2, 0, 0, 0, 960},             // HiDPI
        {1000, 960, 1, 230, 0, 0, 960},            // wide window: backdrop left and right
        {540, 1200, 1, 0, 120, -120, 1080},        // tall window: more of the scene above and below
        {270, 960, 0.5f, 0, 240, -168, 1128},      // narrow: scaled down, the view at its tallest
        {412, 915, 412.0f / 540, 0, 91.28f, -119.64f, 1079.64f},  // a phone at 9:20
        {300, 1200, 300.0f / 540, 0, 333.33f, -168, 1128},        // taller than the tallest view too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        ScreenMapping m = ScreenMapping::fit(c.w, c.h, 540, 960);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_NEAR(m.offsetX, c.offsetX, 0.01f);
        EXPECT_NEAR(m.offsetY, c.offsetY, 0.01f);
        EXPECT_NEAR(m.viewTop, c.viewTop, 0.01f);
        EXPECT_NEAR(m.viewBottom, c.viewBottom, 0.01f);
        engine::Vec2 p{123, 456};
        engine::Vec2 back = m.toLogical(m.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST(RenderMapping, DegenerateOutputKeepsAUsableMapping) {
    ScreenMapping m = ScreenMapping::fit(0, 0, 540, 960);
    EXPECT_FLOAT_EQ(m.scale, 1);
    EXPECT_FLOAT_EQ(m.toLogical({10, 20}).x, 10);
    EXPECT_FLOAT_EQ(m.viewHeight(), 960);
}

// The camera reads the view in world units, for scenes to keep bars at the edges: the
// play area's 20 units high, and 2.49 more above and below on a 412 x 915 phone.
TEST(RenderMapping, TheCameraTellsHowFarTheViewReachesPastThePlayArea) {
    engine::Camera camera(540, 960);
    EXPECT_FLOAT_EQ(camera.viewMargin(), 0);
    camera.fitOutput(412, 915);
    EXPECT_NEAR(camera.viewHalfHeight(), 12.49f, 0.01f);
    EXPECT_NEAR(camera.halfWidth(), 5.625f, 1e-4f);
    camera.fitOutput(1280, 800);
    EXPECT_FLOAT_EQ(camera.viewMargin(), 0);
    camera.fitOutput(100, 2000);
    EXPECT_NEAR(camera.viewHalfHeight(), 10 * 2.4f * 540 / 960, 1e-3f);
}

}  // namespace

// Letter-boxing: the 540 x 960 game fits any window uniformly and centred, and a touch
// maps back to the logical pixel that was drawn there.
#include <gtest/gtest.h>

#include "engine/sdl/screen_mapping.h"

namespace {

using engine::sdl::ScreenMapping;

TEST(RenderMapping, GameFitsTheOutputUniformlyAndCentred) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 1, 0, 0},        // exact
        {1080, 1920, 2, 0, 0},      // HiDPI
        {1000, 960, 1, 230, 0},     // wide window: bars left and right
        {540, 1200, 1, 0, 120},     // tall window: bars above and below
        {270, 960, 0.5f, 0, 240},   // narrow: scaled down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        ScreenMapping m = ScreenMapping::letterbox(c.w, c.h, 540, 960);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_FLOAT_EQ(m.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(m.offsetY, c.offsetY);
        engine::Vec2 p{123, 456};
        engine::Vec2 back = m.toLogical(m.toOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST(RenderMapping, DegenerateOutputKeepsAUsableMapping) {
    ScreenMapping m = ScreenMapping::letterbox(0, 0, 540, 960);
    EXPECT_FLOAT_EQ(m.scale, 1);
    EXPECT_FLOAT_EQ(m.toLogical({10, 20}).x, 10);
}

}  // namespace

// The pixel counts the benchmarks report: a quad's filled area is its part inside the
// target and the clip rectangle, turned quads included.
#include <gtest/gtest.h>

#include "engine/sdl/fill_meter.h"

namespace {

using engine::sdl::filledArea;
using engine::sdl::Quad;

Quad quad(float x, float y, float w, float h, double angle = 0) {
    Quad q;
    q.dst = {x, y, w, h};
    q.angle = angle;
    return q;
}

struct AreaCase {
    const char* what;
    Quad q;
    SDL_Rect bounds;
    double area;
};

TEST(FillMeter, AQuadFillsItsAreaInsideTheBounds) {
    const SDL_Rect screen{0, 0, 100, 200};
    for (const AreaCase& c : {
             AreaCase{"inside", quad(10, 10, 20, 30), screen, 600},
             AreaCase{"over the left edge", quad(-10, 0, 20, 10), screen, 100},
             AreaCase{"past every edge", quad(-50, -50, 300, 400), screen, 20000},
             AreaCase{"off the screen", quad(150, 10, 20, 20), screen, 0},
             AreaCase{"in a clip rectangle", quad(0, 0, 100, 100), SDL_Rect{40, 40, 10, 20}, 200},
             AreaCase{"turned a quarter, inside", quad(40, 40, 20, 10, 90), screen, 200},
             // A square turned 45 degrees about the centre of a 100-pixel column edge: half of it.
             AreaCase{"turned and cut in half", quad(90, 90, 20, 20, 45), screen, 200},
             AreaCase{"empty", quad(10, 10, 0, 20), screen, 0},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(filledArea(c.q, c.bounds), c.area, 0.01);
    }
}

}  // namespace

// Which GL the frames are drawn with: on a desktop, SDL's OpenGL renderer (Mesa's software
// GL fills pixels faster through it), unless SDL_RENDER_DRIVER asks for another, as the
// suite does to draw every render test once more through GLES2, the phones' and the
// browser's renderer.
#include "support/render_fixture.h"

#include <cstdlib>
#include <string>

namespace {

using RenderDriver = test::RenderTest;

TEST_F(RenderDriver, DrawsWithDesktopGlUnlessTheEnvironmentAsksForAnother) {
    START_CANVAS_OR_SKIP();
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    EXPECT_EQ(canvas->rendererName(), asked && *asked ? std::string(asked) : std::string("opengl"));
}

}  // namespace

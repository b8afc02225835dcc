// The player's window resized to a phone's shape (SDL's offscreen driver stands in for
// the display): the layout follows at once, and a click lands on the button where the
// new layout draws it, not where it was.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/sdl/game_window.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_anchor.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game's window: the one resizable window (the offscreen canvases are hidden).
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && (SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE)) return w;
    return nullptr;
}

void mouse(SDL_Window* window, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(WindowResize, AClickLandsOnTheButtonWhereTheResizedWindowDrawsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::World world;
    world.log().setEcho(false);
    std::string error;
    auto window = engine::sdl::GameWindow::open({.vsync = false}, world.log(), error);
    if (!window) GTEST_SKIP() << "no window: " << error;
    SDL_Window* sdlWindow = gameWindow();
    ASSERT_NE(sdlWindow, nullptr);

    // A round button two units below the play area's top, kept to the screen's top edge.
    engine::Node& home = world.createNode("home");
    home.setLocalPosition({-4, 8, 0});
    home.add<engine::Image>().size = {1.5f, 1.5f};
    auto& button = home.add<engine::Button>();
    button.size = {1.5f, 1.5f};
    int clicks = 0;
    button.bind("count", [&clicks] { ++clicks; });
    home.add<engine::ScreenAnchor>().edge = engine::ScreenAnchor::Edge::Top;

    SDL_SetWindowSize(sdlWindow, 412, 915);
    // 412 / 540 of a logical pixel each, 48 logical pixels a unit: the button's middle is
    // 2 units from the window's top, 1.625 from its left.
    float unit = 48.0f * 412 / 540;
    int x = int(1.625f * unit), newY = int(2 * unit), oldY = int((915 - 960 * 412.0f / 540) / 2 + 2 * unit);
    auto pump = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(window->pumpEvents(world));
            world.runFrame(kFrame);
            window->draw(world);
        }
    };
    pump(2);
    EXPECT_EQ(world.camera().outputWidth(), 412);
    EXPECT_EQ(world.camera().outputHeight(), 915);

    auto click = [&](int y) {
        mouse(sdlWindow, SDL_MOUSEBUTTONDOWN, x, y);
        pump(1);
        mouse(sdlWindow, SDL_MOUSEBUTTONUP, x, y);
        pump(2);
    };
    click(oldY);
    EXPECT_EQ(clicks, 0) << "where the button was before the window grew taller";
    click(newY);
    EXPECT_EQ(clicks, 1) << "where the button is now";
}

}  // namespace

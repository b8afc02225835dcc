// Starting SDL's video for a window or for offscreen drawing, and the renderer both use,
// with render targets for the mask pass. On a desktop, desktop OpenGL first, then GLES2:
// Mesa's software GL, which a machine without a GPU draws with, fills pixels about 1.4
// times as fast through SDL's OpenGL renderer as through its GLES2 one. The browser and
// phones have GLES2 alone. SDL's subsystems count their users, so sessions nest.
#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

class VideoSession {
public:
    // `driver` forces SDL's video driver ("offscreen"); empty lets SDL choose.
    explicit VideoSession(const char* driver);
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

// While it lives, allocations on this thread are not counted as leaks (sanitizer builds
// only). It covers starting the GL driver: Mesa keeps start-up data it never frees, and
// its frames cannot be named for a suppression.
class DriverStartupScope {
public:
    DriverStartupScope();
    ~DriverStartupScope();
    DriverStartupScope(const DriverStartupScope&) = delete;
    DriverStartupScope& operator=(const DriverStartupScope&) = delete;
};

// Asks for the GL context the first renderer tried needs (OpenGL 2.1 or OpenGL ES 2) on
// the next window, so the renderer does not have to recreate the window and reload the GL
// library (slower, and it hides the driver from leak checkers). Call before
// SDL_CreateWindow.
void requestContext();

// nullptr with `error` set when no renderer with render targets can be had.
SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, std::string& error);

}  // namespace engine::sdl

// Starting SDL's video for a window or for offscreen drawing, and the renderer both use:
// GLES2 first (what the browser and phones have), then desktop OpenGL, each with render
// targets for the mask pass. SDL's subsystems count their users, so sessions nest.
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

// Asks for an OpenGL ES 2 context on the next window, so the GLES2 renderer does not have
// to recreate the window and reload the GL library (slower, and it hides the driver from
// leak checkers). Call before SDL_CreateWindow.
void requestGles2();

// nullptr with `error` set when no renderer with render targets can be had.
SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, std::string& error);

}  // namespace engine::sdl

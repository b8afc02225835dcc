/*
 * Starts SDL's video subsystem, chooses the GL context and creates a renderer that can draw into
 * textures. requestContext must run before the window is created, since SDL reads the attributes
 * then, and createRenderer follows with the same driver preference, so context and first renderer
 * match.
 */
#include "engine/sdl/sdl_session.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define SALON_LEAK_CHECKS 1
#endif

namespace engine::sdl {

#if defined(SALON_LEAK_CHECKS)
// Allocations made on this thread until the matching enable are not reported as leaks, so the
// scope should cover driver startup and little else.
DriverStartupScope::DriverStartupScope() { __lsan_disable(); }
DriverStartupScope::~DriverStartupScope() { __lsan_enable(); }
#else
DriverStartupScope::DriverStartupScope() = default;
DriverStartupScope::~DriverStartupScope() = default;
#endif

VideoSession::VideoSession(const char* driver) {
    // A forced driver wins over SDL_VIDEODRIVER for this start only, so a later window still
    // gets the driver the user chose.
    if (driver && *driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Reset before the result is examined, so a failed start does not leave the driver forced
    // either.
    if (driver && *driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    ok_ = true;
}

VideoSession::~VideoSession() {
    // SDL counts subsystem starts, so only a successful one is given back, and other live sessions
    // keep video running.
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kDesktopGl = false;
#else
constexpr bool kDesktopGl = true;
#endif

// The renderers to try, in order. SDL_RENDER_DRIVER in the environment, SDL's own way to
// pick one, wins over both (the tests draw through GLES2 so).
bool desktopFirst() {
    const char* forced = SDL_getenv("SDL_RENDER_DRIVER");
    // Only the exact value "opengles2" turns the order round on desktop; other platforms start
    // with GLES regardless.
    return kDesktopGl && !(forced && SDL_strcmp(forced, "opengles2") == 0);
}

}  // namespace

void requestContext() {
    if (desktopFirst()) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, std::string& error) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    static const char* const desktop[] = {"opengl", "opengles2"};
    static const char* const gles[] = {"opengles2", "opengl"};
    for (const char* driver : desktopFirst() ? desktop : gles) {
        // This hint has normal priority, so SDL_RENDER_DRIVER in the environment still outranks
        // it.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
            return r;
        }
    }
    // Clearing the hint lets the last attempt use any driver that meets the flags, and the error
    // reported is from that attempt.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    error = std::string("no GPU renderer with render targets: ") + SDL_GetError();
    return nullptr;
}

}  // namespace engine::sdl

// The player's window: resizable, portrait, HiDPI-aware, the game fitted into it (a
// taller window shows more of each scene, a wider one the backdrops at the sides),
// drawn with vsync. It turns SDL's events into the engine's input: the left mouse button
// (and touches, which SDL delivers as the mouse) is the finger, in the game's logical
// pixels; Escape, Backspace and the phone's back key are the back key. No SDL type shows
// here, so the app's loop stays SDL-free and the browser build can drive the same calls.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

#include "engine/sdl/render_assets.h"

namespace engine {
class World;
class Log;
}  // namespace engine

namespace engine::sdl {

// Whether there is a display to open a window on (X11, Wayland, or a driver named in
// SDL_VIDEODRIVER); without one, SDL would fail or grab the console.
bool displayAvailable();

struct WindowConfig {
    std::string title = "Sparkle Salon";
    RenderAssets assets;
    bool vsync = true;
};

class GameWindow {
public:
    // nullptr with `error` set when no window or renderer can be had. `log` must outlive it.
    static std::unique_ptr<GameWindow> open(const WindowConfig& config, Log& log, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Queues this frame's pointer and back-key events into `world`; false once the player
    // closed the window. Waits a little while the window is minimised.
    bool pumpEvents(World& world);
    // Forgets every event not yet pumped (taps and keys made while no game was running).
    void discardEvents();
    // Draws the world and shows it (vsync paces the loop).
    void draw(World& world);
    // A photo of the world without its UI (engine/render/picture_bank.h).
    std::optional<std::string> photograph(World& world, Vec2 centre, Vec2 size, Vec2 pixels);
    // Where the art comes in after the game starts (the browser): while `yes`, a frame that
    // needs a picture not there yet shows the background alone, and waitingForArt says so.
    void setArtArriving(bool yes);
    bool waitingForArt() const;

    struct Impl;

private:
    explicit GameWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl

// Playing in a window: the platform loop around Game::runOneFrame. Each pass pumps the
// window's events into the world's input, runs one frame of measured time (capped, so a
// stall does not fling the game forward) and draws it; vsync paces the passes (where the
// driver ignores vsync, a short sleep keeps to 60 a second instead of spinning). With no
// display it says so in one line and runs the headless demo instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/asset_paths.h"
#include "app/headless.h"
#include "app/modes.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/platform.h"
#include "engine/render/picture_bank.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/mixer_audio.h"

namespace app {

namespace {

constexpr float kMaxFrameSeconds = 0.05f;
constexpr std::chrono::microseconds kFramePeriod{16667};

int runDemo(Game& game, const char* why) {
    std::string shot = game.options().screenshot;
    if (shot.empty()) shot = (std::filesystem::temp_directory_path() / "sparkle-salon-demo.png").string();
    std::fprintf(stderr, "salon: %s; running the headless demo (screenshot: %s)\n", why, shot.c_str());
    return runHeadlessFrames(game, true, shot);
}

}  // namespace

int runWindow(Game& game) {
    if (!engine::sdl::displayAvailable()) return runDemo(game, "no display found");
    engine::World& w = game.world();
    const AssetPaths& paths = assetPaths();
    std::string error;
    auto window = engine::sdl::GameWindow::open({.assets = {paths.art, paths.fonts}}, w.log(), error);
    if (!window) return runDemo(game, ("cannot open a window (" + error + ")").c_str());

    w.audio().setBackend(engine::sdl::openMixerAudio(paths.sounds, w.log()));
    w.platform().setMode(engine::PlatformMode::System);
    if (!w.loadSceneNow(game.firstScene())) return 1;

    game.setFrameDrawer([&window](engine::World& world) { window->draw(world); });
    w.pictures().setCamera([&window](engine::World& world, engine::Vec2 centre, engine::Vec2 size,
                                     engine::Vec2 pixels) { return window->photograph(world, centre, size, pixels); });
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (window->pumpEvents(w) && !w.platform().quitRequested()) {
        Clock::time_point now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        last = now;
        game.runOneFrame(dt);
        // A pass clearly shorter than a frame means presenting did not wait for vsync.
        Clock::duration spent = Clock::now() - now;
        if (spent < kFramePeriod * 3 / 4) std::this_thread::sleep_for(kFramePeriod - spent);
    }
    game.setFrameDrawer(nullptr);
    w.pictures().setCamera({});
    w.audio().setBackend(nullptr);
    return 0;
}

}  // namespace app

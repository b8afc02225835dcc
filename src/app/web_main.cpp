// The game in a browser page. The page calls one frame per display refresh
// (emscripten_set_main_loop); each frame pumps the canvas's events into the world, runs
// Game::runOneFrame on the measured time and draws. Preferences live in browser storage,
// the art, sounds and font in the packed asset files mounted at /assets: the level art
// and the music arrive after the game has started (salon_art_arrived; the music starts
// then), and until then a frame that needs a picture not there yet shows the page's
// loading line over the background. A page cannot close itself: when the game quits, the loop stops and the page shows its goodbye
// screen, whose tap calls salon_restart for a fresh game from the main menu.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/asset_paths.h"
#include "app/automation/object_json.h"
#include "app/game.h"
#include "content/sound_catalogue.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/platform.h"
#include "engine/render/picture_bank.h"
#include "engine/render/camera.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/storage/browser_storage.h"
#include "engine/storage/preferences.h"

// The page's side (web/pre.js and web/shell.html).
EM_JS(void, salon_page_persist_storage, (), { Module.salonPersistStorage(); });
EM_JS(void, salon_page_game_shown, (), { Module.salonGameShown(); });
EM_JS(void, salon_page_goodbye, (), { Module.salonGoodbye(); });
EM_JS(void, salon_page_cannot_start, (const char* why), { Module.salonCannotStart(UTF8ToString(why)); });
EM_JS(void, salon_page_waiting_for_art, (int waiting), { Module.salonWaitingForArt(!!waiting); });

namespace {

constexpr const char* kDataDir = "/data";      // mounted on IndexedDB by web/pre.js
constexpr const char* kAssetsDir = "/assets";  // the packed asset file
constexpr float kMaxFrameSeconds = 0.05f;      // a stalled tab must not fling the game forward

// The window's own log: the window (and its texture caches) outlives the games played
// in it, so it cannot report through a game's World.
engine::Log windowLog;
std::unique_ptr<engine::sdl::GameWindow> window;
std::unique_ptr<app::Game> game;
double lastFrameMs = 0;
bool shown = false;
bool waitingShown = false;

void stopGame();

void frame() {
    double now = emscripten_get_now();
    float dt = std::min(float(now - lastFrameMs) / 1000.0f, kMaxFrameSeconds);
    lastFrameMs = now;
    engine::World& w = game->world();
    // A page that is closing is the browser's to end; the loop just runs while it can.
    window->pumpEvents(w);
    game->runOneFrame(dt);
    if (!shown) {
        shown = true;
        salon_page_game_shown();
    }
    if (window->waitingForArt() != waitingShown) {
        waitingShown = !waitingShown;
        salon_page_waiting_for_art(waitingShown);
    }
    if (w.platform().quitRequested()) stopGame();
}

void startGame() {
    app::Options options;
    options.dataDir = kDataDir;
    options.assetsDir = kAssetsDir;
    game = std::make_unique<app::Game>(options);
    engine::World& w = game->world();
    // The same prefs.json in the same folder the Game opened, now also handed to
    // IndexedDB after each write.
    w.prefs().useStorage(std::make_unique<engine::BrowserStorage>(kDataDir, [] { salon_page_persist_storage(); }),
                         w.log());
    w.setFiles(std::make_unique<engine::BrowserStorage>(std::string(kDataDir) + "/" + app::kFilesFolder,
                                                        [] { salon_page_persist_storage(); }));
    w.audio().setBackend(engine::sdl::openMixerAudio(app::assetPaths().sounds, w.log()));
    w.platform().setMode(engine::PlatformMode::System);
    w.loadSceneNow(game->firstScene());
    game->setFrameDrawer([](engine::World& world) { window->draw(world); });
    w.pictures().setCamera([](engine::World& world, engine::Vec2 centre, engine::Vec2 size, engine::Vec2 pixels) {
        return window->photograph(world, centre, size, pixels);
    });
    shown = false;
    waitingShown = false;
    lastFrameMs = emscripten_get_now();
    emscripten_set_main_loop(frame, 0, 0);
}

void stopGame() {
    emscripten_cancel_main_loop();
    game->world().audio().setBackend(nullptr);
    game.reset();
    salon_page_goodbye();
}

}  // namespace

extern "C" {

// The goodbye screen's tap: a new game, from the first scene, with the saved preferences.
EMSCRIPTEN_KEEPALIVE void salon_restart() {
    if (game || !window) return;
    window->discardEvents();  // keys pressed on the goodbye screen are not the new game's
    startGame();
}

// The page: every art package is in /assets now, and with the level art the music.
EMSCRIPTEN_KEEPALIVE void salon_art_arrived() {
    if (window) window->setArtArriving(false);
    if (!game) return;
    engine::World& w = game->world();
    content::registerSounds(w.audio(), app::assetPaths().sounds, w.log());
    if (auto* backend = w.audio().backend()) backend->filesArrived();
}

// Read-only looks into the running game for the page's tests: the active scene, and one
// object (a path, else a name) as the automation interface describes it, plus where it
// is on the 540 x 960 logical screen. "null" when there is no such object or no game.
EMSCRIPTEN_KEEPALIVE const char* salon_scene() {
    static std::string name;
    name = game ? game->world().activeScene() : "";
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* salon_describe(const char* query) {
    static std::string answer;
    engine::Node* node = nullptr;
    if (game && query) {  // a page may call it with null: no object, not a crash
        node = game->world().find(query);
        if (!node) node = game->world().findByName(query);
    }
    if (!node) return "null";
    nlohmann::json out = app::automation::describeObject(*node);
    engine::Vec2 screen = game->world().camera().worldToScreen(node->position());
    out["screen"] = {screen.x, screen.y};
    out["components"] = app::automation::describeComponents(*node);
    answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer.c_str();
}

}  // extern "C"

int main() {
    std::string error;
    const app::AssetPaths paths = app::AssetPaths::resolve(kAssetsDir);
    window = engine::sdl::GameWindow::open({.assets = {paths.art, paths.fonts}}, windowLog, error);
    if (!window) {
        std::fprintf(stderr, "salon: %s\n", error.c_str());
        salon_page_cannot_start(error.c_str());
        return 1;
    }
    window->setArtArriving(true);  // the page fetches the level art once the game shows
    startGame();
    return 0;
}

// The game in a browser page. The page calls one frame per display refresh
// (emscripten_set_main_loop); each frame pumps the canvas's events into the world, runs
// Game::runOneFrame on the measured time and draws. Preferences live in browser storage,
// the art, sounds and font in the packed asset files mounted at /assets: the level art
// and the music arrive after the game has started (salon_art_arrived; the music starts
// then), and until then a frame that needs a picture not there yet shows the page's
// loading line over the background. A page cannot close itself: when the game quits, the loop stops and the page shows its goodbye
// screen, whose tap calls salon_restart for a fresh game from the main menu. A phone's
// back gesture reaches the game as the back key (salon_back, web/back_gesture.js).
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
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/picture_bank.h"
#include "engine/render/camera.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/storage/browser_storage.h"
#include "engine/storage/preferences.h"
#include "game/shell/exit_panel.h"
#include "engine/text/texts.h"

// The page's side (web/pre.js and web/shell.html).
EM_JS(void, salon_page_keep_change, (const char* path, const char* bytes, int size, int removed), {
    Module.salonKeepChange(UTF8ToString(path), removed ? null : HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, salon_page_game_shown, (), { Module.salonGameShown(); });
EM_JS(void, salon_page_goodbye, (), { Module.salonGoodbye(); });
EM_JS(void, salon_page_cannot_start, (const char* why), { Module.salonCannotStart(UTF8ToString(why)); });
EM_JS(void, salon_page_waiting_for_art, (int waiting), { Module.salonWaitingForArt(!!waiting); });
EM_JS(void, salon_page_back_answered, (int leaving), { Module.salonBackAnswered(!!leaving); });
EM_JS(void, salon_page_language, (const char* code), { salonLanguageChanged(UTF8ToString(code)); });

namespace {

constexpr const char* kDataDir = "/data";      // mounted on IndexedDB by web/pre.js
constexpr const char* kAssetsDir = "/assets";  // the packed asset file
constexpr float kMaxFrameSeconds = 0.05f;      // a stalled tab must not fling the game forward

// The window's own log: the window (and its texture caches) outlives the games played
// in it, so it cannot report through a game's World.
engine::Log windowLog;
std::unique_ptr<engine::sdl::GameWindow> window;
std::unique_ptr<app::Game> running;  // the game being played; none on the goodbye screen
double lastFrameMs = 0;
bool shown = false;
bool waitingShown = false;
bool artArriving = true;  // the page fetches the level art once the game shows
// The exit dialog was opened by the page's back gesture: the page hears how it ends.
bool backGesture = false;
bool backDialogSeen = false;
std::string pageLanguage;  // the language the page was last told the game shows

void stopGame();

void frame() {
    double now = emscripten_get_now();
    float dt = std::min(float(now - lastFrameMs) / 1000.0f, kMaxFrameSeconds);
    lastFrameMs = now;
    engine::World& w = running->world();
    // A page that is closing is the browser's to end; the loop just runs while it can.
    window->pumpEvents(w);
    running->runOneFrame(dt);
    if (!shown) {
        shown = true;
        salon_page_game_shown();
    }
    w.setScreenHeld(window->waitingForArt());
    // The page's own lines (loading, notices) follow the game's language.
    if (w.texts().language() != pageLanguage) {
        pageLanguage = w.texts().language();
        salon_page_language(pageLanguage.c_str());
    }
    if (window->waitingForArt() != waitingShown) {
        waitingShown = !waitingShown;
        salon_page_waiting_for_art(waitingShown);
    }
    if (backGesture) {
        bool open = game::ExitPanel::Instance() && game::ExitPanel::Instance()->dialogShown();
        if (open) backDialogSeen = true;
        if (!open && backDialogSeen) {  // its no: the page keeps its history entry again
            backGesture = false;
            salon_page_back_answered(0);
        }
    }
    if (w.platform().quitRequested()) stopGame();
}

void startGame() {
    app::Options options;
    options.dataDir = kDataDir;
    options.assetsDir = kAssetsDir;
    running = std::make_unique<app::Game>(options);
    engine::World& w = running->world();
    // The same prefs.json in the same folder the Game opened, now also kept by the page
    // after each change, so that a reload at once never loses it.
    auto keep = [](const std::string& path, const std::string* bytes) {
        salon_page_keep_change(path.c_str(), bytes ? bytes->data() : nullptr, bytes ? int(bytes->size()) : 0, !bytes);
    };
    w.prefs().useStorage(std::make_unique<engine::BrowserStorage>(kDataDir, keep), w.log());
    w.setFiles(std::make_unique<engine::BrowserStorage>(std::string(kDataDir) + "/" + app::kFilesFolder, keep));
    w.audio().setBackend(engine::sdl::openMixerAudio(app::assetPaths().sounds, w.log()));
    w.platform().setMode(engine::PlatformMode::System);
    w.setArtArriving(artArriving);
    w.loadSceneNow(running->firstScene());
    running->setFrameDrawer([](engine::World& world) { window->draw(world); });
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
    running->world().audio().setBackend(nullptr);
    running.reset();
    salon_page_goodbye();
    // The dialog's yes after a back gesture: the page leaves, as the gesture meant.
    if (backGesture) salon_page_back_answered(1);
    backGesture = false;
}

}  // namespace

extern "C" {

// The goodbye screen's tap: a new game, from the first scene, with the saved preferences.
EMSCRIPTEN_KEEPALIVE void salon_restart() {
    if (running || !window) return;
    window->discardEvents();  // keys pressed on the goodbye screen are not the new game's
    startGame();
}

// The page's back gesture came back to its own history entry: the exit dialog opens, as
// the back key opens it natively.
EMSCRIPTEN_KEEPALIVE void salon_back() {
    if (!running) return;
    running->world().input().queueBackKey();
    backGesture = true;
    backDialogSeen = false;
}

// The page: every art package is in /assets now, and with the level art the music.
EMSCRIPTEN_KEEPALIVE void salon_art_arrived() {
    artArriving = false;
    if (window) window->setArtArriving(false);
    if (!running) return;
    engine::World& w = running->world();
    w.setArtArriving(false);
    content::registerSounds(w.audio(), app::assetPaths().sounds, w.log());
    if (auto* backend = w.audio().backend()) backend->filesArrived();
}

// Read-only looks into the running game for the page's tests: the active scene, and one
// object (a path, else a name) as the automation interface describes it, plus where it
// is on the 540 x 960 logical screen. "null" when there is no such object or no game.
EMSCRIPTEN_KEEPALIVE const char* salon_scene() {
    static std::string name;
    name = running ? running->world().activeScene() : "";
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* salon_describe(const char* query) {
    static std::string answer;
    engine::Node* node = nullptr;
    if (running && query) {  // a page may call it with null: no object, not a crash
        node = running->world().find(query);
        if (!node) node = running->world().findByName(query);
    }
    if (!node) return "null";
    nlohmann::json out = app::automation::describeObject(*node);
    engine::Vec2 screen = running->world().camera().worldToScreen(node->position());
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
    window->setArtArriving(artArriving);
    startGame();
    return 0;
}

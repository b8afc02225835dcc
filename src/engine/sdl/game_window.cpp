/*
 * Owns the SDL window, its renderer and the world drawer, and connects them to the engine. Opening
 * builds them in dependency order, and any failure hands back nullptr after releasing what was
 * already made. Each frame, pumping events fits the camera to the output and queues input into the
 * world, then drawing renders the world and presents it. The finger and background flags persist
 * between pumps, so that presses pair up and app state is reported only when it changes.
 */
#include "engine/sdl/game_window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ads/ad_sdk.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/sdl/photo.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/world_renderer.h"

namespace engine::sdl {

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as absent.
        if (v && *v) return true;
    }
    return false;
}

struct GameWindow::Impl {
    // Declared first, so it is destroyed last, after the destructor's body has released the
    // renderer and window.
    VideoSession video{nullptr};
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<WorldRenderer> drawer;
    bool fingerDown = false;
    bool inBackground = false;

    // The advertising SDK hears when the game leaves and comes back to the screen.
    void setBackground(World& world, bool background) {
        // Several events can report the same change, such as minimised followed by hidden; only
        // the first one gets through. The flag starts false, so a Foreground with no Background
        // before it is not reported either.
        if (background == inBackground) return;
        inBackground = background;
        world.ads().notifyAppState(background ? ads::AppState::Background : ads::AppState::Foreground);
    }

    ~Impl() {
        // The drawer was built on the renderer, so it goes first, then the renderer, then the
        // window it draws into.
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    // The camera takes the output's current size, so this frame's layout, drawing and
    // pointer all follow a resized window.
    void fitCamera(World& world) const {
        int ow = 1, oh = 1;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        world.camera().fitOutput(ow, oh);
    }

    // A window position (in SDL's window units) in the game's logical pixels.
    Vec2 toLogical(World& world, int x, int y) const {
        // Mouse positions come in window units, which differ from output pixels on HiDPI screens.
        // With a window 540 wide and an output of 1080, x = 270 becomes output pixel 540, which
        // the camera then maps to logical pixels. The max keeps a zero-sized window from dividing
        // by zero.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const Camera& camera = world.camera();
        return camera.mapping().toLogical({float(x) * float(camera.outputWidth()) / float(std::max(ww, 1)),
                                           float(y) * float(camera.outputHeight()) / float(std::max(wh, 1))});
    }
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
GameWindow::~GameWindow() = default;

std::unique_ptr<GameWindow> GameWindow::open(const WindowConfig& config, Log& log, std::string& error) {
    // Makes Android's back button arrive as an SDLK_AC_BACK key press, which pumpEvents handles.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    DriverStartupScope startup;
    auto impl = std::make_unique<Impl>();
    if (!impl->video.ok()) {
        error = impl->video.error();
        return nullptr;
    }
    // 540 x 960, or smaller when the screen is too short for it, keeping the portrait shape.
    int w = 540, h = 960;
    SDL_Rect usable;
    // A usable height of 800 gives h = 720 and w = 405; one of 1080 allows 972, so 960 stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        h = usable.h * 9 / 10;
        w = h * 540 / 960;
    }
    requestContext();
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!impl->window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    // The same 9:16 shape as the opening size.
    SDL_SetWindowMinimumSize(impl->window, 180, 320);
    impl->renderer = createRenderer(impl->window, config.vsync, error);
    if (!impl->renderer) return nullptr;
    impl->drawer = std::make_unique<WorldRenderer>(impl->renderer, config.assets, log);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

bool GameWindow::pumpEvents(World& world) {
    Impl& s = *impl_;
    // With a null event pointer the wait leaves whatever arrives in the queue, so the loop below
    // still handles it. It lasts at most 100 ms, after which the frame goes on.
    if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED) SDL_WaitEventTimeout(nullptr, 100);
    s.fitCamera(world);
    Input& input = world.input();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop keeps draining after a quit, so events queued behind it still reach the
            // world.
            case SDL_QUIT: open = false; break;
            case SDL_APP_WILLENTERBACKGROUND: s.setBackground(world, true); break;
            case SDL_APP_DIDENTERFOREGROUND: s.setBackground(world, false); break;
            case SDL_WINDOWEVENT:
                // Refitted at once, so pointer events later in this same batch are mapped with the
                // new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) s.fitCamera(world);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    s.setBackground(world, true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    s.setBackground(world, false);
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, so holding the key down counts as one back press.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                      e.key.keysym.sym == SDLK_AC_BACK))
                    input.queueBackKey();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    s.fingerDown = true;
                    input.queuePointer(PointerPhase::Down, s.toLogical(world, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Hovering without a press sends nothing.
                if (s.fingerDown) input.queuePointer(PointerPhase::Move, s.toLogical(world, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // An Up is queued only after a Down that was seen here, so a release whose press
                // was discarded is dropped.
                if (e.button.button == SDL_BUTTON_LEFT && s.fingerDown) {
                    s.fingerDown = false;
                    input.queuePointer(PointerPhase::Up, s.toLogical(world, e.button.x, e.button.y));
                }
                break;
            default: break;
        }
    }
    return open;
}

void GameWindow::discardEvents() {
    // Gathers what the system still holds into SDL's queue first; otherwise the flush would miss
    // it.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A press still held is forgotten too: its moves and release are ignored until a new press.
    impl_->fingerDown = false;
}

std::optional<std::string> GameWindow::photograph(World& world, Vec2 centre, Vec2 size, Vec2 pixels) {
    // The qualifier is needed because the member of the same name hides the free function.
    return sdl::photograph(impl_->renderer, *impl_->drawer, world, centre, size, pixels);
}

void GameWindow::draw(World& world) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh);
    impl_->drawer->draw(world, nullptr, ow, oh);
    // Nothing drawn is visible until this call, which waits for the display when vsync is on.
    SDL_RenderPresent(impl_->renderer);
}

void GameWindow::setArtArriving(bool yes) { impl_->drawer->setArtArriving(yes); }
bool GameWindow::waitingForArt() const { return impl_->drawer->waitingForArt(); }

}  // namespace engine::sdl

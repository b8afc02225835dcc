/*
 * Steps the game's first scene a fixed number of times with a constant time step, optionally
 * drawing each frame to an offscreen view and saving the last as a picture. A scene, canvas or
 * file that fails gives status 1.
 */
#include "app/headless.h"

#include <cstdio>

#include "app/frame_view.h"
#include "app/modes.h"

namespace app {

int runHeadless(Game& game) {
    const Options& o = game.options();
    // Asking for a screenshot turns rendering on, since the view that saves it exists only when
    // `render` is true; other callers must keep to the same pairing.
    return runHeadlessFrames(game, o.render || !o.screenshot.empty(), o.screenshot);
}

int runHeadlessFrames(Game& game, bool render, const std::string& screenshot) {
    engine::World& w = game.world();
    if (!w.loadSceneNow(game.firstScene())) return 1;
    std::unique_ptr<FrameView> view;
    if (render) {
        std::string error;
        view = FrameView::createOffscreen(w, error);
        if (!view) {
            std::fprintf(stderr, "salon: cannot draw offscreen: %s\n", error.c_str());
            return 1;
        }
        game.setFrameDrawer([&view](engine::World& world) { view->draw(world); });
    }
    const float dt = 1.0f / float(game.options().fps);
    const int frames = game.options().frames;
    for (int i = 0; i < frames; ++i) game.runOneFrame(dt);
    // The drawer refers to the local `view`, so it must be removed before this function returns
    // and destroys it.
    game.setFrameDrawer(nullptr);
    std::fprintf(stderr, "headless: ran %d frames of \"%s\" (%.2f s of game time)\n", frames, w.activeScene().c_str(),
                 w.time());
    if (!screenshot.empty()) {
        // With no frames run nothing has been drawn, and savePng would refuse, so the scene is
        // drawn once as loaded.
        if (frames == 0) view->draw(w);
        std::string error;
        if (!view->savePng(screenshot, error)) {
            std::fprintf(stderr, "salon: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "headless: wrote %s\n", screenshot.c_str());
    }
    return 0;
}

}  // namespace app

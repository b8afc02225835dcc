#include "app/modes.h"

#include <cstdio>

namespace app {

int runHeadless(Game& game) {
    engine::World& w = game.world();
    if (!w.loadSceneNow(game.firstScene())) return 1;
    const float dt = 1.0f / float(game.options().fps);
    for (int i = 0; i < game.options().frames; ++i) game.runOneFrame(dt);
    std::fprintf(stderr, "headless: ran %d frames of \"%s\" (%.2f s of game time)\n", game.options().frames,
                 w.activeScene().c_str(), w.time());
    return 0;
}

}  // namespace app

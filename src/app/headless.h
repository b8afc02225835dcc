// The headless run, shared by --headless and the window's no-display demo.
#pragma once

#include <string>

#include "app/game.h"

namespace app {

// Loads the first scene and runs --frames frames of exact time; with `render` every frame
// is drawn offscreen, and `screenshot` (when not empty) receives the last one as a PNG.
int runHeadlessFrames(Game& game, bool render, const std::string& screenshot);

}  // namespace app

// The headless run: load the first scene and step it at exact frame times.
#pragma once

#include "app/game.h"

namespace app {

// Returns the process exit status.
int runHeadless(Game& game);

}  // namespace app

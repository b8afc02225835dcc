// Builds one scene in a fresh game and checks it against what its scripts require:
// every script's reference fields set (field_check.h), each script's own checkScene,
// and no fault of the scene reported while the scene is built and runs its first frame.
#pragma once

#include <string>
#include <vector>

#include "app/game.h"

namespace app::check {

// One line per fault, "<scene>: <object path>: <what is missing>". `like` supplies the
// options and the scene registry (test programs add fixture scenes to it); the scene is
// built in a new Game whose preferences stay in memory.
std::vector<std::string> checkScene(Game& like, const std::string& scene);

}  // namespace app::check

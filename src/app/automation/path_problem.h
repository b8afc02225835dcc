// Says why a path leads nowhere, naming the deepest object it reached, so that a test
// script's typo points at itself: no object at "MainScene/Canvs/Play": "MainScene" has
// no child "Canvs" (its children: Canvas, ExitPanel).
#pragma once

#include <string>

#include "engine/core/world.h"

namespace app::automation {

std::string pathProblem(const engine::World& world, const std::string& path);

}  // namespace app::automation

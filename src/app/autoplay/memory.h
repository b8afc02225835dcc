// What the bot remembers between decisions: the scene visit it is in (the buttons it
// found on arrival, the ones it tapped since), what it tried to no effect since the
// last step that changed something (a child stops tapping what does nothing), and over
// the whole run the tools it has used and the last one, so that a stage that needs a
// tool again gets it.
#pragma once

#include <set>
#include <string>

#include "engine/core/node.h"

namespace app::autoplay {

struct BotMemory {
    // This visit of a scene.
    std::set<std::string> buttonsOnArrival;
    std::set<std::string> tapped;
    std::set<std::string> fruitless;

    // The whole run.
    std::set<std::string> toolsUsed;  // paths
    engine::NodeId lastTool;
};

}  // namespace app::autoplay

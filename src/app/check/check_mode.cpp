// `salon --check-scenes [NAME…]`: checks every registered scene, or the ones named, and
// prints one line per fault on stdout. Exits 1 when any fault is found.
#include <cstdio>

#include "app/check/scene_check.h"
#include "app/modes.h"
#include "engine/scene/scene_registry.h"

namespace app {

int runCheckScenes(Game& game) {
    std::vector<std::string> scenes = game.options().names;
    if (scenes.empty()) scenes = game.world().scenes().names();
    size_t faults = 0;
    for (const std::string& scene : scenes) {
        for (const std::string& line : check::checkScene(game, scene)) {
            std::printf("%s\n", line.c_str());
            ++faults;
        }
    }
    std::fflush(stdout);
    std::fprintf(stderr, "check-scenes: %zu scene%s checked, %zu fault%s\n", scenes.size(),
                 scenes.size() == 1 ? "" : "s", faults, faults == 1 ? "" : "s");
    return faults == 0 ? 0 : 1;
}

}  // namespace app

/*
 * Builds the scene in a Game of its own and gathers faults from three stages into one report: the
 * log of the build, the checks of each script, and the log of one frame. The order matters: the
 * log is drained between stages, and the scripts are checked as built, before a frame can change
 * them.
 */
#include "app/check/scene_check.h"

#include <memory>

#include "app/check/field_check.h"
#include "engine/core/behaviour.h"
#include "engine/inspect/object_path.h"
#include "engine/inspect/scene_report.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace app::check {

namespace {

// Draining empties the log, so a later call sees just what was logged since; lines without the
// prefix are dropped.
void collectLoggedFaults(engine::Log& log, engine::SceneReport& report, const char* when) {
    for (const std::string& line : log.drain())
        if (line.rfind("scene fault:", 0) == 0) report.fault(when, line);
}

}  // namespace

std::vector<std::string> checkScene(Game& like, const std::string& scene) {
    Game game(like.options());
    engine::World& world = game.world();
    world.log().setEcho(false);
    world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
    world.setFiles(std::make_unique<engine::MemoryStorage>());
    world.scenes() = like.world().scenes();
    // Messages from setting up the game are thrown away here, so they cannot count as faults of
    // the scene.
    world.log().drain();

    if (!world.scenes().has(scene)) return {scene + ": there is no scene of this name"};
    engine::SceneReport report;
    world.loadSceneNow(scene);
    collectLoggedFaults(world.log(), report, "while building");
    for (engine::Node* node : world.allNodes())
        for (engine::Behaviour* script : node->getAll<engine::Behaviour>()) {
            const std::string where = engine::addressOf(*node) + " " + script->typeName();
            // An exception becomes a fault of this script and the loop goes on; when the field
            // check throws, the script's own check is skipped.
            try {
                checkFieldsSet(*script, report);
                script->checkScene(report);
            } catch (const std::exception& e) {
                report.fault(where, std::string("checking it failed: ") + e.what());
            }
        }
    world.runFrame(1.0f / float(like.options().fps));
    collectLoggedFaults(world.log(), report, "in its first frame");
    std::vector<std::string> lines;
    for (const std::string& line : report.lines()) lines.push_back(scene + ": " + line);
    return lines;
}

}  // namespace app::check

// `salon --automation`: JSON lines on stdin, one answer line per command on stdout
// (DESIGN.md, "Automation protocol"). Blank lines are skipped; the end of input ends
// the session with status 0.
#include <iostream>
#include <memory>
#include <string>

#include "app/automation/answer_channel.h"
#include "app/automation/session.h"
#include "app/frame_view.h"
#include "app/modes.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace app {

int runAutomation(Game& game) {
    automation::AnswerChannel answers;
    engine::World& world = game.world();
    // A scripted session without a data directory must not touch the player's saves.
    if (game.options().dataDir.empty()) {
        world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
        world.setFiles(std::make_unique<engine::MemoryStorage>());
    }

    std::unique_ptr<FrameView> view;
    std::string renderProblem = "screenshots need --render";
    if (game.options().render) {
        std::string error;
        view = FrameView::createOffscreen(world, error);
        if (!view) renderProblem = "screenshots are not available: " + error;
    }
    if (!world.loadSceneNow(game.firstScene())) {
        std::fprintf(stderr, "salon: unknown scene \"%s\"\n", game.firstScene().c_str());
        return 1;
    }

    automation::Session session(game, view.get(), renderProblem);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        answers.write(session.handle(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        if (session.finished()) break;
    }
    return 0;
}

}  // namespace app

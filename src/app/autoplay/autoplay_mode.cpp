// `salon --autoplay SCENE [--render --shots DIR]`: the bot plays SCENE through pointer
// input, printing one line per step; exits 0 when it wins, 1 with its last state when
// it does not.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/autoplay/bot.h"
#include "app/frame_view.h"
#include "app/modes.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace app {

// Besides the bot's 0 and 1, returns 2 when the run cannot start: no screenshots possible, or an
// unknown scene.
int runAutoplay(Game& game) {
    engine::World& world = game.world();
    const Options& options = game.options();
    const std::string scene = options.names.empty() ? game.firstScene() : options.names.front();
    // A bot's run must not unlock levels in the player's own saves.
    if (options.dataDir.empty()) {
        // Done before the scene loads, so whatever reads preferences or files during loading
        // already gets the memory storage.
        world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
        world.setFiles(std::make_unique<engine::MemoryStorage>());
    }

    std::unique_ptr<FrameView> view;
    if (!options.shotsDir.empty()) {
        // This text stands when --render is missing; otherwise createOffscreen gets the string to
        // fill in.
        std::string error = "--shots needs --render";
        if (options.render) view = FrameView::createOffscreen(world, error);
        std::error_code ec;
        // create_directories also returns false for a directory that already exists, so only the
        // error code tells a failure.
        if (view && !std::filesystem::create_directories(options.shotsDir, ec) && ec) error = ec.message();
        if (!view || ec) {
            std::fprintf(stderr, "salon: no screenshots: %s\n", error.c_str());
            return 2;
        }
    }
    if (!world.loadSceneNow(scene)) {
        std::fprintf(stderr, "salon: unknown scene \"%s\"\n", scene.c_str());
        return 2;
    }

    auto print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed per line, so progress shows at once even when the output is a pipe.
        std::fflush(stdout);
    };
    auto shot = [&](int step) {
        char name[32];
        // Zero-padded so that names sort in step order: step 7 gives step-007.png.
        std::snprintf(name, sizeof name, "step-%03d.png", step);
        std::string error;
        view->draw(world);
        if (!view->savePng((std::filesystem::path(options.shotsDir) / name).string(), error))
            std::fprintf(stderr, "salon: screenshot %s: %s\n", name, error.c_str());
    };
    // The playbook is chosen from the loaded scene, so loading must come first. Without a view the
    // callback stays empty, because shot dereferences it.
    autoplay::Bot bot(world, autoplay::playbookFor(world), {.fps = options.fps}, print,
                      view ? autoplay::Bot::StepShot(shot) : autoplay::Bot::StepShot());
    autoplay::BotOutcome outcome = bot.run();
    char time[32];
    std::snprintf(time, sizeof time, "%8.2f s", outcome.time);
    print(std::string(time) + "  " + (outcome.won ? "done: " : "failed: ") + outcome.reason);
    for (const std::string& line : outcome.state) print("    " + line);
    return outcome.won ? 0 : 1;
}

}  // namespace app

// `salon --monkey [--events N] [--seed S] [--scene NAME] [--max-frame-ms MS]
//                 [--allow-faults FILE] [--run-events N] [--every-stage]`: the monkey over every scene
// (or the one named). Prints one line per run's start as it first begins, a summary and
// the table of the stages entered and finished; exits 0 when nothing was found, 1 with
// the finding, the seed and the last events when something was (with --every-stage,
// also when a stage of a level was never entered).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/modes.h"
#include "app/monkey/event_trail.h"
#include "app/monkey/monkey.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"

namespace app {

namespace {

// One text per line; blank lines and lines starting with '#' are comments.
bool readAllowList(const std::string& path, std::vector<std::string>& texts) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') texts.push_back(line);
    }
    return true;
}

}  // namespace

int runMonkey(Game& game) {
    engine::World& world = game.world();
    const Options& options = game.options();
    // A monkey unlocks everything it can; not in the player's own saves.
    if (options.dataDir.empty()) world.prefs().useStorage(std::make_unique<engine::MemoryStorage>(), world.log());
    world.log().setEcho(false);

    monkey::MonkeyConfig config;
    config.events = options.events;
    config.seed = options.seed;
    config.maxFrameMs = options.maxFrameMs;
    config.runEvents = options.runEvents;
    config.scenes = options.scene.empty() ? world.scenes().names() : std::vector<std::string>{options.scene};
    const std::string allowPath = options.allowedFaults.empty() ? SALON_DEFAULT_ALLOWED_FAULTS : options.allowedFaults;
    if (!readAllowList(allowPath, config.allowedFaults)) {
        std::fprintf(stderr, "salon: cannot read the allow list %s\n", allowPath.c_str());
        return 2;
    }

    monkey::EventTrail::installCrashReport();
    auto began = std::chrono::steady_clock::now();
    monkey::MonkeyOutcome outcome = monkey::runMonkey(game, config, [](const std::string& scene) {
        std::printf("monkey: %s\n", scene.c_str());
        std::fflush(stdout);
    });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("monkey: %lld events over %zu scene%s in %.1f s (%.0f events/s), seed %llu, %d restart%s after a quit\n",
                outcome.events, config.scenes.size(), config.scenes.size() == 1 ? "" : "s", seconds,
                seconds > 0 ? double(outcome.events) / seconds : 0.0, static_cast<unsigned long long>(config.seed),
                outcome.restarts, outcome.restarts == 1 ? "" : "s");
    std::printf("monkey: slowest frame %.2f ms, at %s\n", outcome.slowestFrameMs, outcome.slowestFrameAt.c_str());
    std::printf("monkey: longest stretch with nothing to tap: %.1f s of game time\n", outcome.longestQuietSeconds);
    std::printf("monkey: events digest %016llx\n", static_cast<unsigned long long>(outcome.digest));
    if (!outcome.coverage.levels().empty()) {
        std::printf("monkey: the stages entered and finished (starts: runs the bot handed over there)\n");
        for (const std::string& line : outcome.coverage.table()) std::printf("  %s\n", line.c_str());
    }
    for (const std::string& where : outcome.unreached) std::printf("monkey: the bot could not reach %s\n", where.c_str());
    const std::vector<std::string> missed = outcome.coverage.neverEntered();
    for (const std::string& where : missed) std::printf("monkey: never entered %s\n", where.c_str());
    if (!outcome.found && options.everyStage && !missed.empty()) {
        std::printf("monkey: FOUND %zu stage%s never entered\n", missed.size(), missed.size() == 1 ? "" : "s");
        return 1;
    }
    if (!outcome.found) {
        std::printf("monkey: nothing found\n");
        return 0;
    }
    std::printf("monkey: FOUND %s\nmonkey: seed %llu, in scene %s, after %lld events; the last events, oldest first:\n",
                outcome.finding.c_str(), static_cast<unsigned long long>(config.seed), outcome.scene.c_str(),
                outcome.events);
    for (const std::string& line : outcome.lastEvents) std::printf("  %s\n", line.c_str());
    return 1;
}

}  // namespace app

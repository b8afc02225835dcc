// The spa parts of "level1", "level2" (to the styling table) and "level5" (to the end of
// the second towel), played by the bot with a fixed seed, must do what they did when
// the traces in traces/ were recorded: the same log lines, the same sounds started, and
// the level script's fields every 60 frames. A fields line checks the fields the
// recording has; fields added since are not compared, so a new stage family does not
// invalidate the traces by declaring its fields.
//
// Re-record the traces (after a change of behaviour made on purpose, and say so in the
// commit) with:
//   SALON_RECORD_TRACES=1 build/release/tests/test_scenes --gtest_filter='SpaTrace.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation/field_json.h"
#include "app/autoplay/hair_spa_play.h"
#include "app/autoplay/level_play.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "game/stages/level3.h"
#include "support/bot_run.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kFieldsEvery = 60;

std::string traceFile(const std::string& scene) {
    return std::string(SALON_SOURCE_DIR) + "/tests/scenes/traces/" + scene + ".trace";
}

// Hears every sound started, as a trace line.
class SoundTap : public engine::AudioBackend {
public:
    SoundTap(engine::World& world, std::vector<std::string>& lines) : world_(world), lines_(lines) {}
    void play(const engine::Sound& sound) override {
        lines_.push_back(std::to_string(world_.frame()) + " sound " + sound.node().path() + " " + sound.clip);
        if (onPlay) onPlay(sound);
    }
    void stop(const engine::Sound&) override {}
    std::function<void(const engine::Sound&)> onPlay;

private:
    engine::World& world_;
    std::vector<std::string>& lines_;
};

// "level5" goes on past its spa; the trace ends when the sixth completion sounds (soap,
// rinse, towel, foam brush, rinse, towel).
class CompletionsHeard : public app::autoplay::Goal {
public:
    CompletionsHeard(const int& heard, int enough) : heard_(heard), enough_(enough) {}
    bool reached(const app::autoplay::SceneView&, const app::autoplay::BotMemory&) const override {
        return heard_ >= enough_;
    }
    std::string describe() const override { return std::to_string(enough_) + " completions heard"; }

private:
    const int& heard_;
    int enough_;
};

std::vector<std::string> recordTrace(const std::string& scene) {
    test::BotRun run(scene, kSeed);
    EXPECT_TRUE(run.loaded());
    engine::World& world = run.world();
    std::vector<std::string> lines;
    int completions = 0;
    auto tap = std::make_unique<SoundTap>(world, lines);
    tap->onPlay = [&](const engine::Sound& sound) {
        game::level3* level = game::level3::Instance();
        if (level && level->completion.get() == &sound) ++completions;
    };
    world.audio().setBackend(std::move(tap));

    app::autoplay::Playbook playbook = app::autoplay::playbookFor(world);
    if (scene == "level5") playbook.goal = std::make_unique<CompletionsHeard>(completions, 6);
    else playbook.goal = std::make_unique<app::autoplay::StylingOpenGoal>();
    auto watch = [&] {
        std::string frame = std::to_string(world.frame());
        for (const std::string& line : world.log().drain()) lines.push_back(frame + " log " + line);
        game::level3* level = game::level3::Instance();
        if (level && world.frame() % kFieldsEvery == 0)
            lines.push_back(frame + " fields " + app::automation::fieldsOf(*level).dump());
    };
    app::autoplay::BotOutcome outcome = run.play(std::move(playbook), watch);
    EXPECT_TRUE(outcome.won) << scene << ": " << outcome.reason;
    return lines;
}

// The recorded line, or for a fields line: every recorded field has its recorded value.
bool sameLine(const std::string& recorded, const std::string& now) {
    size_t at = recorded.find(" fields ");
    if (at == std::string::npos || now.compare(0, at + 8, recorded, 0, at + 8) != 0) return recorded == now;
    nlohmann::json was = nlohmann::json::parse(recorded.substr(at + 8));
    nlohmann::json is = nlohmann::json::parse(now.substr(at + 8), nullptr, false);
    for (auto& [name, value] : was.items())
        if (!is.contains(name) || is[name] != value) return false;
    return true;
}

class SpaTrace : public ::testing::TestWithParam<std::string> {};

TEST_P(SpaTrace, SameSeedPlaysTheRecordedGame) {
    const std::string scene = GetParam();
    std::vector<std::string> now = recordTrace(scene);
    ASSERT_FALSE(now.empty());
    if (std::getenv("SALON_RECORD_TRACES")) {
        std::ofstream out(traceFile(scene));
        for (const std::string& line : now) out << line << '\n';
        ASSERT_TRUE(out.good()) << "could not write " << traceFile(scene);
        return;
    }
    std::ifstream in(traceFile(scene));
    ASSERT_TRUE(in.good()) << "no trace " << traceFile(scene) << " (see the command at the top of this file)";
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    for (size_t i = 0; i < recorded.size() && i < now.size(); ++i)
        ASSERT_TRUE(sameLine(recorded[i], now[i])) << scene << " line " << i + 1 << "\n  recorded: " << recorded[i]
                                                   << "\n  now:      " << now[i];
    EXPECT_EQ(recorded.size(), now.size()) << scene << ": the run ended elsewhere";
}

INSTANTIATE_TEST_SUITE_P(Spa, SpaTrace, ::testing::Values("level1", "level2", "level5"));

}  // namespace

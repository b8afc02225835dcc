// The automation protocol's parser and dispatcher: every line, whatever its bytes, gets
// one answer that is a JSON object with "ok", which prints as JSON, and the session goes
// on. The game is the real one (every scene, no window); an input is a few command
// lines played from the first scene. Steps are kept short so that an input stays fast.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/automation/session.h"
#include "app/game.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "fuzz_check.h"

namespace {

constexpr double kLongestStep = 2.0;  // seconds of game time in one step

app::Game& game() {
    static app::Game* instance = [] {
        app::Options options;
        options.mode = app::Mode::Automation;
        char dir[] = "/tmp/salon-automation-fuzz-XXXXXX";
        options.dataDir = ::mkdtemp(dir) ? dir : "/tmp";
        auto* g = new app::Game(options);
        g->world().log().setEcho(false);
        g->world().prefs().useStorage(std::make_unique<engine::MemoryStorage>(), g->world().log());
        return g;
    }();
    return *instance;
}

// A step of more than kLongestStep would only make the input slow.
bool longStep(const std::string& line) {
    // Looked at in place: a copy of a deeply nested value would recurse.
    auto command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object()) return false;
    auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string() || *cmd != "step") return false;
    auto frames = command.find("frames"), seconds = command.find("seconds");
    bool longFrames = frames != command.end() && frames->is_number() && frames->get<double>() > kLongestStep * 60;
    bool longSeconds = seconds != command.end() && seconds->is_number() && seconds->get<double>() > kLongestStep;
    return longFrames || longSeconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::Game& g = game();
    g.world().loadSceneNow(g.firstScene());
    app::automation::Session session(g, nullptr, "screenshots need --render");
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size() && !session.finished()) {
        size_t end = input.find('\n', start);
        std::string line = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? input.size() + 1 : end + 1;
        if (longStep(line)) continue;
        nlohmann::json answer = session.handle(line);
        FUZZ_CHECK(answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean(), "an answer with ok");
        FUZZ_CHECK(answer["ok"] == true || answer.value("error", "") != "", "a refusal says why");
        std::string printed = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        FUZZ_CHECK(printed.find('\n') == std::string::npos, "one line");
    }
    g.world().log().drain();
    return 0;
}

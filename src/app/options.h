// The command line of `salon`, parsed once into plain values.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

enum class Mode { Play, Headless, Automation, Autoplay, CheckScenes, Monkey };

struct Options {
    Mode mode = Mode::Play;
    std::string scene;            // first scene; empty = the game's first scene
    std::string dataDir;          // preferences; empty = the user's data directory
    std::string settingsFile;     // empty = settings.json in the data directory
    std::string assetsDir;        // art/, sounds/, fonts/; empty = SALON_ASSETS or the build's
    uint64_t seed = 1;
    int fps = 60;
    int frames = 300;             // headless run length
    bool render = false;          // draw offscreen (screenshots)
    int screenWidth = 540, screenHeight = 960;  // headless: the output's pixels (--screen WxH)
    std::string screenshot;       // headless: write the last frame here
    std::string shotsDir;         // autoplay: screenshots per step
    std::vector<std::string> names;  // --check-scenes NAME…, --autoplay SCENE
    long long events = 100000;    // monkey: events over all its scenes
    double maxFrameMs = 0;        // monkey: stop on a slower frame (0: never)
    std::string allowedFaults;    // monkey: the allow-list file of expected scene faults
    long long runEvents = 80;     // monkey: the most events of one run before the next takes its turn
    bool everyStage = false;      // monkey: a stage of a level never entered is a finding
};

// Parses argv; prints help/version/errors itself and returns the exit status to use
// when the program should stop at once.
struct ParseResult {
    std::optional<Options> options;
    int exitStatus = 0;
};
ParseResult parseOptions(int argc, char** argv);
// "412x915" as its width and height (16 to 8192 pixels each); nothing when malformed.
std::optional<std::pair<int, int>> parseScreen(const std::string& text);

}  // namespace app

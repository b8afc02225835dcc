/*
 * Turns the command line into one Options value with CLI11. Most options are bound straight to
 * fields of Options, whose initial values serve as the defaults; the mode switches and the screen
 * size land in locals and are folded in after a successful parse. parseScreen serves twice, first
 * as the validator of --screen and then to read the size. A parse that ends early, for help, the
 * version or an error, gives back no options, only an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace app {

std::optional<std::pair<int, int>> parseScreen(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // Exactly three conversions must succeed, and the fourth is there to catch trailing text:
    // "412x915" gives 3, "412x" gives 2 and "412x915p" gives 4, so only the first passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return std::nullopt;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return std::nullopt;
    return std::make_pair(w, h);
}

ParseResult parseOptions(int argc, char** argv) {
    CLI::App cli{"Sparkle Salon: a beauty-salon game for children."};
    cli.set_version_flag("--version", std::string("salon ") + SALON_VERSION);
    Options o;
    bool headless = false, automation = false, check = false, monkey = false;
    std::string autoplay;
    cli.add_flag("--headless", headless, "Run without a window: load a scene, step it, exit");
    cli.add_flag("--automation", automation, "JSON-lines remote control on stdin/stdout");
    cli.add_option("--autoplay", autoplay, "A bot plays SCENE through pointer input");
    cli.add_flag("--check-scenes", check, "Build every scene (or the NAMEs given) and check it");
    cli.add_flag("--monkey", monkey, "Seeded random input over every scene (or --scene), stopping on what goes wrong");
    cli.add_option("--events", o.events, "Monkey: events in the whole run")->check(CLI::Range(1LL, 1000000000LL));
    cli.add_option("--max-frame-ms", o.maxFrameMs, "Monkey: stop on a frame slower than this")->check(CLI::NonNegativeNumber);
    cli.add_option("--run-events", o.runEvents, "Monkey: the most events of one run before the next start takes its turn")
        ->check(CLI::Range(1LL, 1000000000LL));
    cli.add_flag("--every-stage", o.everyStage, "Monkey: fail when a stage of a level was never entered");
    cli.add_option("--allow-faults", o.allowedFaults, "Monkey: file of expected scene-fault texts (default: the repo's list)");
    cli.add_option("--scene", o.scene, "The scene to start in");
    cli.add_option("--data-dir", o.dataDir, "Where preferences are kept");
    cli.add_option("--settings", o.settingsFile, "A settings file (JSON)");
    cli.add_option("--assets", o.assetsDir, "A folder with art/, sounds/ and fonts/ (default: SALON_ASSETS, else the build's)");
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--fps", o.fps, "Frames per second of headless time")->check(CLI::Range(1, 1000));
    cli.add_option("--frames", o.frames, "Frames to run headless")->check(CLI::Range(0, 10000000));
    cli.add_flag("--render", o.render, "Draw offscreen, so screenshots can be taken");
    cli.add_option("--screenshot", o.screenshot, "Headless: write the last frame to this PNG");
    std::string screen;
    cli.add_option("--screen", screen, "Headless: the screen's size in pixels, WxH (default 540x960)")
        ->check([](const std::string& text) { return parseScreen(text) ? std::string() : "expected WxH, e.g. 412x915"; });
    cli.add_option("--shots", o.shotsDir, "Autoplay: write a screenshot per step into this folder");
    cli.add_option("names", o.names, "Scene names for --check-scenes");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help, the version or the error message and returns the status: 0 for
        // help and version, non-zero for a real error.
        return {std::nullopt, cli.exit(e)};
    }
    if (auto size = parseScreen(screen.empty() ? "540x960" : screen)) {
        o.screenWidth = size->first;
        o.screenHeight = size->second;
    }
    // The first match wins when several mode flags are given, so --headless with --monkey runs the
    // monkey; with none, the mode stays Play. The autoplay scene goes in front of the positional
    // names, so names[0] is the scene to play.
    if (automation) o.mode = Mode::Automation;
    else if (monkey) o.mode = Mode::Monkey;
    else if (!autoplay.empty()) { o.mode = Mode::Autoplay; o.names.insert(o.names.begin(), autoplay); }
    else if (check) o.mode = Mode::CheckScenes;
    else if (headless) o.mode = Mode::Headless;
    return {o, 0};
}

}  // namespace app

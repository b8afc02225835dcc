// salon: play in a window, or run headless, scripted (automation), as a bot, or as the
// scene checker. See `salon --help`.
#include "app/game.h"
#include "app/modes.h"
#include "app/options.h"

int main(int argc, char** argv) {
    auto parsed = app::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    app::Game game(*parsed.options);
    switch (game.options().mode) {
        case app::Mode::Play: return app::runWindow(game);
        case app::Mode::Headless: return app::runHeadless(game);
        case app::Mode::Automation: return app::runAutomation(game);
        case app::Mode::Autoplay: return app::runAutoplay(game);
        case app::Mode::CheckScenes: return app::runCheckScenes(game);
        case app::Mode::Monkey: return app::runMonkey(game);
    }
    return 2;
}

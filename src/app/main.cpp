// salon: play in a window, or run headless, scripted (automation), as a bot, or as the
// scene checker. See `salon --help`.
#include "app/game.h"
#include "app/headless.h"
#include "app/options.h"

int main(int argc, char** argv) {
    auto parsed = app::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    app::Game game(*parsed.options);
    return app::runHeadless(game);
}

// The protocol tests' program. Run with --fixture-child it is not a test at all but the
// game itself with the fixture scenes added: `test_protocol --fixture-child --automation
// --scene fixtureKinds` is a real `salon --automation` child process whose registry also
// holds the scenes of fixture_scenes.h. Otherwise it runs the tests.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/modes.h"
#include "app/options.h"
#include "protocol/fixture_scenes.h"

namespace {

int runFixtureChild(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    auto parsed = app::parseOptions(int(args.size()), args.data());
    if (!parsed.options) return parsed.exitStatus;
    app::Game game(*parsed.options);
    test::registerFixtureScenes(game.world().scenes());
    switch (game.options().mode) {
        case app::Mode::Automation: return app::runAutomation(game);
        case app::Mode::Autoplay: return app::runAutoplay(game);
        case app::Mode::CheckScenes: return app::runCheckScenes(game);
        case app::Mode::Monkey: return app::runMonkey(game);
        default: return app::runHeadless(game);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--fixture-child") == 0) return runFixtureChild(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

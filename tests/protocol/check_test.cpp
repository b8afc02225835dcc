// The scene checker: the faults planted in a fixture scene are found, one line each,
// and nothing else is; the real game's scenes pass.
#include <gtest/gtest.h>

#include "app/check/scene_check.h"
#include "protocol/automation_child.h"
#include "protocol/fixture_scenes.h"

namespace {

// Both tests compare this list whole and in order, so a missing, repeated or extra line fails
// them. buildFaulty never assigns handIndi, leaves slot 1 of tools empty between two set slots,
// and gives Holder two children. The unset `spare` adds no line because fields() declares it
// optional.
const std::vector<std::string> kPlantedFaults{
    "fixtureFaulty: Holder: NeedsThings.handIndi is not set",
    "fixtureFaulty: Holder: NeedsThings.tools[1] is not set",
    "fixtureFaulty: Holder: NeedsThings wants 3 children, it has 2",
    "fixtureFaulty: in its first frame: scene fault: Holder NeedsThings.onStart: a reference is not set",
};

TEST(CheckScenes, FindsEachPlantedFaultOnceAndNothingElse) {
    test::TempDir data;
    app::Options options;
    options.dataDir = data.path().string();
    app::Game game(options);
    test::registerFixtureScenes(game.world().scenes());
    EXPECT_EQ(app::check::checkScene(game, "fixtureFaulty"), kPlantedFaults);
    // The same Game has just checked fixtureFaulty, so faults carried over from that check would
    // show up here.
    EXPECT_EQ(app::check::checkScene(game, "fixtureKinds"), std::vector<std::string>{})
        << "optional fields may stay unset";
    EXPECT_EQ(app::check::checkScene(game, "noSuchScene"),
              std::vector<std::string>{"noSuchScene: there is no scene of this name"});
}

TEST(CheckScenes, PrintsOneLinePerFaultAndFailsWhenThereIsAny) {
    // The passing scene is named first: it has to print nothing for the output to equal the
    // planted list, while the faulty one alone turns the exit status to 1.
    test::RunResult r = test::run(test::fixtureChild({"--check-scenes", "fixtureKinds", "fixtureFaulty"}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.lines(), kPlantedFaults) << r.out;
    r = test::run(test::fixtureChild({"--check-scenes", "fixtureKinds", "fixturePlay"}));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(CheckScenes, EveryRegisteredSceneOfTheGamePasses) {
    test::TempDir data;
    test::RunResult r = test::run({SALON_BINARY, "--check-scenes", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace

// The scene checker: the faults planted in a fixture scene are found, one line each,
// and nothing else is; the real game's scenes pass.
#include <gtest/gtest.h>

#include <functional>

#include "app/check/scene_check.h"
#include "content/common/level_kit.h"
#include "content/scenes/level_scenes.h"
#include "engine/scene/scene_registry.h"
#include "game/stages/level3.h"
#include "protocol/automation_child.h"
#include "protocol/fixture_scenes.h"

namespace {

// The whole report for fixtureFaulty, in order: unset fields, then the script's own checkScene,
// then the first frame. Two tests compare it exactly, one in process and one through a child's
// output, so a change to NeedsThings or to the checker's wording must be matched here. tools[1] is
// the empty middle slot of three; the unset `spare` gives no line because it is visited as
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
    // FieldKinds leaves `missing` and points[1] unset, and visits both fields with v.optional.
    EXPECT_EQ(app::check::checkScene(game, "fixtureKinds"), std::vector<std::string>{})
        << "optional fields may stay unset";
    EXPECT_EQ(app::check::checkScene(game, "noSuchScene"),
              std::vector<std::string>{"noSuchScene: there is no scene of this name"});
}

// A name in a plan that the controller does not know would only stop the chain, or
// leave a field unchecked, while the child plays: the check reports each one.
TEST(CheckScenes, ReportsAPlansUnknownRoutineAndFieldNames) {
    struct Case {
        const char* what;
        // Applied after the level is built, so it spoils one name in an otherwise complete plan.
        std::function<void(game::level3&)> misspell;
        std::string found;
    };
    // The last case is the control: its empty `found` shows that the other reports come from the
    // misspelling, not from building the level under the name "misspelt".
    const std::vector<Case> cases = {
        {"a next stage", [](game::level3& l) { l.spaPlan.afterMassage = "steamerIndy"; },
         "misspelt: LevelController: level3's plan hands on to \"steamerIndy\", which is no routine of level3"},
        {"a field the scene sets", [](game::level3& l) { l.levelPlan.set({"tabelF"}); },
         "misspelt: LevelController: level3's plan says the scene sets \"tabelF\", which is no field of level3"},
        {"nothing: the scene is built as the game builds it", [](game::level3&) {}, ""},
    };
    for (const Case& c : cases) {
        test::TempDir data;
        app::Options options;
        options.dataDir = data.path().string();
        // Each case has its own Game, since all of them register the same scene name.
        app::Game game(options);
        game.world().scenes().add("misspelt", [&c](engine::World& w) {
            // The build comes first because it creates the controller that the next line looks up.
            content::buildLevel1(w);
            c.misspell(*w.findByName(content::kControllerName)->get<game::level3>());
        });
        std::vector<std::string> expected;
        if (!c.found.empty()) expected.push_back(c.found);
        EXPECT_EQ(app::check::checkScene(game, "misspelt"), expected) << c.what;
    }
}

TEST(CheckScenes, PrintsOneLinePerFaultAndFailsWhenThereIsAny) {
    test::RunResult r = test::run(test::fixtureChild({"--check-scenes", "fixtureKinds", "fixtureFaulty"}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.lines(), kPlantedFaults) << r.out;
    // Two scenes without faults print nothing and exit with 0, where one faulty scene among those
    // named was enough for 1.
    r = test::run(test::fixtureChild({"--check-scenes", "fixtureKinds", "fixturePlay"}));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(CheckScenes, EveryRegisteredSceneOfTheGamePasses) {
    test::TempDir data;
    // No scene is named, so the check covers the whole registry; the salon binary is run directly,
    // without the planted fixtures.
    test::RunResult r = test::run({SALON_BINARY, "--check-scenes", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace

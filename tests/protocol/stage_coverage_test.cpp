// The monkey's table of stages: what counts as entering and finishing a stage of a
// level's chain, as the steps a level marks arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/monkey/stage_coverage.h"

namespace {

using app::monkey::StageCoverage;

struct Counts {
    long long entered, finished;
};

// Looks only at "level1", the level both tests add. For an unknown stage it returns -1, which no
// case expects, so the comparisons fail as well.
Counts of(const StageCoverage& c, const std::string& stage) {
    for (const auto& row : c.levels().at("level1"))
        if (row.stage == stage) return {row.entered, row.finished};
    ADD_FAILURE() << stage << " is not listed";
    return {-1, -1};
}

TEST(StageCoverage, CountsAStageFinishedOnlyWhenTheChainGoesOnFromIt) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> frames;  // "" loads the scene again; "^" shows the level-up panel
        Counts opening, wash, rinse;
    };
    // In the first row the second frame marks two steps: shampooBlink finishes the opening and is
    // itself finished by showerBlink2, which stays open at {1, 0}. In the third row the reload
    // leaves shampooBlink at {1, 0}, and the opening is entered twice but finished once.
    const Case cases[] = {
        {"the chain hands on", {{"groupCome1"}, {"shampooBlink", "showerBlink2"}}, {1, 1}, {1, 1}, {1, 0}},
        {"a step marked again in a row is one entry", {{"groupCome1", "shampooBlink"}, {"shampooBlink"}}, {1, 1}, {1, 0}, {0, 0}},
        {"a quit and a new start finish nothing", {{"groupCome1", "shampooBlink"}, {""}, {"groupCome1"}}, {2, 1}, {1, 0}, {0, 0}},
        {"the level-up panel ends the last stage", {{"groupCome1", "showerBlink2"}, {"^"}}, {1, 1}, {0, 0}, {1, 1}},
        {"a hand-on past the stages ends the running one", {{"showerBlink2", "levelUpCall"}}, {0, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageCoverage coverage;
        // The order given here is the chain. "levelUpCall" in the last case is not part of it, yet
        // it still ends the running stage.
        coverage.addLevel("level1", {"groupCome1", "shampooBlink", "showerBlink2"});
        coverage.arrive("level1");
        for (const auto& frame : c.frames) {
            // The two markers are compared as whole frames, so they work only when alone in a
            // frame.
            if (frame == std::vector<std::string>{""}) coverage.arrive("level1");
            else if (frame == std::vector<std::string>{"^"}) coverage.levelUp();
            else coverage.steps(frame);
        }
        for (auto [stage, want] : {std::pair{"groupCome1", c.opening}, {"shampooBlink", c.wash}, {"showerBlink2", c.rinse}}) {
            Counts got = of(coverage, stage);
            EXPECT_EQ(got.entered, want.entered) << stage;
            EXPECT_EQ(got.finished, want.finished) << stage;
        }
    }
}

TEST(StageCoverage, AHandOverIsAStartAndAnEntryAndAMenuCountsNothing) {
    StageCoverage coverage;
    coverage.addLevel("level1", {"groupCome1", "shampooBlink"});
    // MainScene was never added as a level, so the step marked there must not count for level1,
    // though the name is one of its stages.
    coverage.arrive("MainScene");
    coverage.steps({"shampooBlink"});
    coverage.arrive("level1");
    coverage.handOver("shampooBlink");
    // Rows keep the order of addLevel, so index 1 is shampooBlink.
    EXPECT_EQ(coverage.levels().at("level1")[1].starts, 1);
    // Exactly 1: the hand-over counts, the step marked in the menu does not.
    EXPECT_EQ(of(coverage, "shampooBlink").entered, 1);
    // A stage never entered is listed as level and stage with a space between.
    EXPECT_EQ(coverage.neverEntered(), std::vector<std::string>{"level1 groupCome1"});
}

}  // namespace

// The same seed plays the same game: each level, played by the bot twice with one seed,
// has the same scene tree (every object, its transform and every component's state)
// every 60 frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/automation/object_json.h"
#include "app/autoplay/playbook.h"
#include "engine/core/node.h"
#include "support/bot_run.h"

namespace {

std::vector<size_t> treeHashes(const std::string& scene, uint64_t seed) {
    test::BotRun run(scene, seed);
    EXPECT_TRUE(run.loaded());
    engine::World& world = run.world();
    std::vector<size_t> hashes;
    auto watch = [&] {
        if (world.frame() % 60 != 0) return;
        std::string tree;
        for (engine::Node* n : world.allNodes()) {
            tree += app::automation::describeObject(*n).dump();
            tree += app::automation::describeComponents(*n).dump();
        }
        hashes.push_back(std::hash<std::string>{}(tree));
    };
    run.play(app::autoplay::playbookFor(world), watch);
    return hashes;
}

class SameSeed : public ::testing::TestWithParam<std::string> {};

TEST_P(SameSeed, PlaysTheSameSceneTreeTwice) {
    std::vector<size_t> first = treeHashes(GetParam(), 11);
    std::vector<size_t> second = treeHashes(GetParam(), 11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(Levels, SameSeed, ::testing::Values("level1", "level2", "level3", "level4", "level5"));

}  // namespace

// The monkey as a developer runs it, through a child process: it stops on what a child
// or a parent would see go wrong (a scene fault, a freeze, a crash), telling the seed
// and the last 20 events; an allowed fault does not stop it; a quit restarts the run;
// and a seed always gives the same events.
#include <signal.h>

#include <fstream>

#include <gtest/gtest.h>

#include "protocol/automation_child.h"

namespace {

using test::RunResult;

RunResult monkey(std::vector<std::string> args) {
    args.insert(args.begin(), "--monkey");
    return test::run(test::fixtureChild(args));
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of the event list printed after "the last events".
size_t eventLines(const std::string& text) {
    size_t at = text.find("the last events, oldest first:\n");
    if (at == std::string::npos) return 0;
    size_t count = 0;
    for (size_t i = text.find('\n', at) + 1; i < text.size() && text.compare(i, 3, "  #") == 0; i = text.find('\n', i) + 1)
        ++count;
    return count;
}

std::string digestOf(const std::string& out) {
    size_t at = out.find("events digest ");
    return at == std::string::npos ? "" : out.substr(at + 14, 16);
}

TEST(Monkey, AFaultLineStopsTheRunWithTheSeedAndTheLastEvents) {
    RunResult r = monkey({"--scene", "fixtureFaulty", "--seed", "7", "--events", "500"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "FOUND scene fault: Holder NeedsThings.onStart: a reference is not set")) << r.out;
    EXPECT_TRUE(has(r.out, "seed 7, in scene fixtureFaulty")) << r.out;
    EXPECT_EQ(eventLines(r.out), 2u) << "the load, and the event that ran the first frame:\n" << r.out;
}

TEST(Monkey, AnAllowedFaultGoesOnUntilTheSceneFreezes) {
    test::TempDir dir;
    std::ofstream(dir.file("allow.txt")) << "# expected\n\nNeedsThings.onStart: a reference is not set\n";
    RunResult r = monkey({"--scene", "fixtureFaulty", "--seed", "7", "--events", "100000", "--allow-faults", dir.file("allow.txt")});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    // Nothing there can be tapped, so after 60 s of game time the child would see a frozen game.
    EXPECT_TRUE(has(r.out, "FOUND freeze: no shown button and no armed tool in \"fixtureFaulty\" for 60")) << r.out;
    EXPECT_EQ(eventLines(r.out), 20u) << r.out;
    r = monkey({"--scene", "fixtureFaulty", "--allow-faults", dir.file("missing.txt")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(has(r.err, "cannot read the allow list")) << r.err;
}

TEST(Monkey, ACrashIsReportedWithTheLastEventsAndEndsTheProcess) {
    RunResult r = monkey({"--scene", "fixtureBreak", "--seed", "3", "--events", "100000"});
    EXPECT_EQ(r.status, 128 + SIGABRT) << r.out << r.err;
    EXPECT_TRUE(has(r.err, "monkey: crash: SIGABRT (an assertion or an abort) (seed 3, scene fixtureBreak)")) << r.err;
    EXPECT_TRUE(has(r.err, "fixtureBreak click Break") || has(r.err, "fixtureBreak release at")) << r.err;
}

TEST(Monkey, AQuitThroughTheGameRestartsTheRunInTheSameScene) {
    RunResult r = monkey({"--scene", "fixtureLeave", "--seed", "4", "--events", "400"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(has(r.out, "400 events over 1 scene")) << r.out;
    EXPECT_FALSE(has(r.out, " 0 restarts")) << r.out;
    EXPECT_TRUE(has(r.out, "nothing found")) << r.out;
}

TEST(Monkey, TheSameSeedPlaysTheSameEvents) {
    auto run = [](const char* seed) {
        RunResult r = test::run({SALON_BINARY, "--monkey", "--scene", "level3", "--events", "3000", "--seed", seed});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        return digestOf(r.out);
    };
    std::string first = run("11");
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(run("11"), first);
    EXPECT_NE(run("12"), first);
}

}  // namespace

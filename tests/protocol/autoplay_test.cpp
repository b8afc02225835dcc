// The autoplay bot: the real menus walked end to end through the salon binary, and on
// fixtures the pieces a level relies on (a tool dragged over the points its press
// armed, a button offered afterwards, a marker tapped) and giving up when stuck.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/autoplay/bot.h"
#include "app/game.h"
#include "app/autoplay/playbook.h"
#include "protocol/automation_child.h"
#include "protocol/fixture_scenes.h"

namespace {

struct Played {
    app::autoplay::BotOutcome outcome;
    std::vector<std::string> lines;
    std::string log;
};

Played play(const std::string& scene, app::autoplay::Playbook playbook = app::autoplay::levelPlaybook()) {
    test::TempDir data;
    app::Options options;
    options.dataDir = data.path().string();
    app::Game game(options);
    game.world().log().setEcho(false);
    test::registerFixtureScenes(game.world().scenes());
    EXPECT_TRUE(game.world().loadSceneNow(scene));
    Played p;
    app::autoplay::Bot bot(game.world(), std::move(playbook), {},
                           [&](const std::string& line) { p.lines.push_back(line); });
    p.outcome = bot.run();
    for (const auto& l : game.world().log().all()) p.log += l + "\n";
    return p;
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(Autoplay, WalksTheMenusAndBack) {
    test::TempDir data;
    test::RunResult r = test::run({SALON_BINARY, "--autoplay", "MainScene", "--data-dir", data.path().string()});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    auto lines = r.lines();
    ASSERT_EQ(lines.size(), 5u) << r.out;
    EXPECT_NE(lines[0].find("MainScene: tap PlayButton"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("-> scene levelSelection"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("-> scene girlSelection"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("girlSelection.girlClick()"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("prefs girlSelected=0"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("-> scene levelSelection"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("done: the menu walk is done"), std::string::npos) << lines[4];
}

// Through input alone: five cuts, five filings, then per nail a marker, a design built
// up piece by piece, a polish (grid 1 and grid 5 in turn), a sticker tab, a sticker and
// the tick, a line per step, won at the level-up panel.
TEST(Autoplay, PlaysTheNailsOfTheHandSpaToTheLevelUp) {
    test::TempDir data;
    test::RunResult r = test::run({SALON_BINARY, "--autoplay", "level5", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    auto lines = r.lines();
    auto count = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("hold group2/cutterTray/slotCutter/nailCutter on the nail"), 5) << r.out;
    EXPECT_EQ(count("hold group2/filerTray/nailFiler on the nail"), 5) << r.out;
    EXPECT_EQ(count("tap circlesDeco/"), 5) << r.out;
    EXPECT_EQ(count("[level3.decApply()]"), 10) << "a design and a sticker per nail\n" << r.out;
    EXPECT_EQ(count("[level3.decApply()] -> pulsing +nailPieces/shapeP"), 5) << r.out;
    for (const char* tool : {"drag nailPieces/shapeP over 1 target", "drag mixtureBrushHolder/brushS over",
                             "drag nailPieces/shadowP over 1 target", "drag formFilerHolder/filerS over",
                             "drag polishBrushHolder/brushNail over"})
        EXPECT_EQ(count(tool), 5) << tool << "\n" << r.out;
    EXPECT_EQ(count("tap grid1/viewport/items/"), 3) << r.out;
    EXPECT_EQ(count("tap grid5/viewport/items/"), 2) << r.out;
    EXPECT_EQ(count("[level3.tickNailDecoPress()]"), 5) << r.out;
    for (const char* tab : {"tap gridBtns/2 ", "tap gridBtns/3 ", "tap gridBtns/4 "}) EXPECT_GE(count(tab), 1) << tab;
    EXPECT_NE(lines.back().find("done: the level-up panel is shown"), std::string::npos) << r.out;
}

// Through input alone: in each make-up grid a shade (a lens in the lens grid) before
// the tick, the brush dragged over what the shade armed, won at the level-up panel.
TEST(Autoplay, PlaysTheMakeUpGridsToTheLevelUp) {
    test::TempDir data;
    test::RunResult r = test::run({SALON_BINARY, "--autoplay", "level3", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    auto lines = r.lines();
    auto count = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("[level3.makeUpClick()]"), 5) << r.out;
    EXPECT_EQ(count("[level3.LensApply()]"), 1) << r.out;
    EXPECT_EQ(count("[level3.tickBtnMPress()]"), 6) << r.out;
    EXPECT_EQ(count("level3: drag brushSlot/"), 5) << r.out;
    EXPECT_NE(lines.back().find("done: the level-up panel is shown"), std::string::npos) << r.out;
}

// Every tab opened, a piece carried onto each of the eight slots, then the level's own
// next button, won when "level5" has loaded.
TEST(Autoplay, DressesEverySlotThenGoesOn) {
    test::TempDir data;
    test::RunResult r = test::run({SALON_BINARY, "--autoplay", "level4", "--data-dir", data.path().string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    auto lines = r.lines();
    auto count = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count(" on -> "), 8) << r.out;
    EXPECT_EQ(count("did not go on"), 0) << r.out;
    EXPECT_EQ(count("[level3.nextlevel(\"level5\")] -> scene level5"), 1) << r.out;
    EXPECT_NE(lines.back().find("done: every slot is dressed and the next level has loaded"), std::string::npos) << r.out;
}

// The step lines without their times.
std::vector<std::string> steps(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.substr(l.find(" s  ") + 4));
    return out;
}

TEST(Autoplay, DragsTheToolOverWhatItsPressArmedThenTapsTheButtonOffered) {
    Played p = play("fixturePlay");
    ASSERT_TRUE(p.outcome.won) << p.outcome.reason << "\n" << joined(p.lines) << joined(p.outcome.state) << p.log;
    EXPECT_EQ(p.outcome.reason, "the level-up panel is shown");
    // The stage takes the tool back after three points: the bot lets go and presses it
    // again for the rest; pressed once more with nothing left to arm, it is a tap that
    // does nothing, so the bot turns to the button that was offered.
    EXPECT_EQ(steps(p.lines), (std::vector<std::string>{
                                  "fixturePlay: drag Tool over 3 targets -> masks on 0 -> 3",
                                  "fixturePlay: drag Tool over 3 targets -> buttons +DoneButton; masks on 3 -> 6",
                                  "fixturePlay: tap Tool -> no visible change",
                                  "fixturePlay: tap DoneButton [fixture.done()] -> level up",
                              }));
}

TEST(Autoplay, TapsAPulsingMarkerThatArmsNothing) {
    Played p = play("fixtureMarker");
    ASSERT_TRUE(p.outcome.won) << p.outcome.reason << "\n" << joined(p.lines);
    EXPECT_EQ(steps(p.lines), std::vector<std::string>{"fixtureMarker: tap Star -> level up"});
}

TEST(Autoplay, EndsAFreePlayAreaWhenEveryToolWasUsed) {
    Played p = play("fixturePlay", app::autoplay::freePlayPlaybook({"Tool"}));
    ASSERT_TRUE(p.outcome.won) << p.outcome.reason << "\n" << joined(p.lines);
    EXPECT_EQ(p.outcome.reason, "every tool was used once");
    EXPECT_EQ(steps(p.lines), std::vector<std::string>{"fixturePlay: drag Tool over 3 targets -> masks on 0 -> 3"});
}

TEST(Autoplay, GivesUpAfterThirtySecondsWithoutProgress) {
    Played p = play("fixtureStuck");
    EXPECT_FALSE(p.outcome.won);
    EXPECT_EQ(p.outcome.reason, "no progress for 30 s of game time");
    EXPECT_GE(p.outcome.time, 30.0);
    EXPECT_LT(p.outcome.time, 120.0) << "it noticed late";
    EXPECT_TRUE(anyLineHas(p.outcome.state, "scene: fixtureStuck")) << joined(p.outcome.state);
    EXPECT_TRUE(anyLineHas(p.outcome.state, "last task: drag Tool over 6 targets")) << joined(p.outcome.state);

    test::RunResult r = test::run(test::fixtureChild({"--autoplay", "fixtureStuck"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(anyLineHas(r.lines(), "failed: no progress for 30 s of game time")) << r.out;
    EXPECT_TRUE(anyLineHas(r.lines(), "    pulsing: Tool")) << r.out;
}

TEST(Autoplay, SavesAScreenshotPerStep) {
    test::TempDir data;
    std::string shots = data.file("shots");
    test::RunResult r =
        test::run({SALON_BINARY, "--autoplay", "MainScene", "--render", "--shots", shots, "--data-dir", data.path().string()});
    if (r.status == 2 && r.err.find("no screenshots") != std::string::npos) GTEST_SKIP() << r.err;
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    for (const char* name : {"step-001.png", "step-002.png", "step-003.png", "step-004.png"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(shots) / name)) << name;
}

}  // namespace

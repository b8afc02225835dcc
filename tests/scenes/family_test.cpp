// What a family meets in the real scenes: the parental gate in front of the store links,
// the home button of every level (clear of every tool's path) with its question box,
// the two sound switches that persist on their own, and the families profile's break
// after a finished level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "content/common/album_camera_button.h"
#include "content/common/level_home_button.h"
#include "content/common/level_kit.h"
#include "content/scenes.h"
#include "engine/ads/ad_display.h"
#include "engine/ads/simulated_ad_network.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/text/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "game/ads/AdController.h"
#include "game/family/parental_gate.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "support/gate_play.h"
#include "support/level_play.h"

namespace {

using engine::Node;
using engine::Vec3;

class Family : public ::testing::Test {
protected:
    Family() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
    }
    void settings(const std::string& json) {
        engine::MemoryStorage storage;
        ASSERT_TRUE(storage.write("settings.json", json));
        world.settings().load(storage);
    }
    // Opens the scene; a level may open under an interstitial, which the child closes first.
    void open(const std::string& scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        play.frames(70);
        if (Node* ad = world.findByName(engine::ads::kFullScreenNodeName))
            play.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
    }
    Node& node(const std::string& path) {
        Node* n = world.find(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? *n : *world.roots().front();
    }
    std::string gatePath(const std::string& rest) { return std::string(test::kGatePanel) + "/Card/" + rest; }

    engine::World world;
    test::Player play{world};
};

TEST_F(Family, TheGateAsksForThreeNumbersInWordsOnKeysOneToNine) {
    open("MainScene");
    play.tap("RateButton");
    ASSERT_TRUE(test::gateOpen(world));
    std::vector<int> numbers = test::gateNumbers(world);
    ASSERT_EQ(numbers.size(), 3u);
    engine::Label& label = *node(gatePath("Question")).get<engine::Label>();
    std::string question = world.texts().shown(label.text, label.values);
    EXPECT_EQ(question.find_first_of("0123456789"), std::string::npos) << question;
    for (int n = 1; n <= 9; ++n) EXPECT_NE(test::gateKey(world, n), nullptr) << n;
    EXPECT_NE(numbers[0], numbers[1]);
    EXPECT_NE(numbers[1], numbers[2]);
    EXPECT_NE(numbers[0], numbers[2]);
    game::ParentalGate::showQuestion(label, {7, 2, 9});
    EXPECT_EQ(world.texts().shown(label.text, label.values), "Tap seven, then two, then nine");

    // The same seed asks the same question: tests and tools can count on it.
    engine::World again;
    again.log().setEcho(false);
    content::registerScenes(again.scenes());
    test::Player other(again);
    ASSERT_TRUE(again.loadSceneNow("MainScene"));
    other.frames(70);
    other.tap(again.find("RateButton")->position());
    EXPECT_EQ(test::gateNumbers(again), numbers);
}

TEST_F(Family, NothingReachesTheUrlOpenerUntilTheGateIsSolved) {
    settings(R"({"store.moreGamesUrl": "https://example.com/more"})");
    open("MainScene");
    for (const char* button : {"RateButton", "MoreGamesButton"}) {
        SCOPED_TRACE(button);
        play.tap(button);
        ASSERT_TRUE(test::gateOpen(world));
        // Under the open gate the menu takes no presses.
        play.tap("PlayButton");
        play.seconds(1.2f);
        EXPECT_EQ(world.activeScene(), "MainScene");
        play.tap(gatePath(content::kGateCancelName));
        EXPECT_FALSE(test::gateOpen(world));
    }
    EXPECT_TRUE(world.platform().openedUrls().empty());

    play.tap("MoreGamesButton");
    test::solveGate(world, play);
    EXPECT_FALSE(test::gateOpen(world));
    EXPECT_EQ(world.platform().openedUrls(), std::vector<std::string>{"https://example.com/more"});
}

TEST_F(Family, AWrongKeyStartsTheTapsOverAndTheThirdWrongTryClosesTheGate) {
    open("MainScene");
    play.tap("RateButton");
    std::vector<int> numbers = test::gateNumbers(world);
    auto* gate = game::ParentalGate::in(world);
    ASSERT_NE(gate, nullptr);

    // Two right, one wrong: the taps start over, so the last right number alone is not enough.
    test::tapGateKey(world, play, numbers[0]);
    test::tapGateKey(world, play, numbers[1]);
    EXPECT_EQ(gate->tapped, 2);
    test::tapGateKey(world, play, numbers[0]);
    EXPECT_EQ(gate->tapped, 0);
    test::tapGateKey(world, play, numbers[2]);
    EXPECT_TRUE(test::gateOpen(world));
    EXPECT_EQ(gate->wrongTries, 2);
    test::missGate(world, play);
    EXPECT_FALSE(test::gateOpen(world));
    EXPECT_TRUE(world.platform().openedUrls().empty());
}

// A tap beside the keys, on the card or on the shade, starts the three taps over (random
// taps must hit three right keys in a row) but is no wrong try: a grown-up who misses a
// key still solves the gate.
TEST_F(Family, ATapBesideTheKeysStartsTheTapsOverButIsNoWrongTry) {
    open("MainScene");
    play.tap("RateButton");
    std::vector<int> numbers = test::gateNumbers(world);
    auto* gate = game::ParentalGate::in(world);
    ASSERT_NE(gate, nullptr);
    engine::Node* card = world.find(std::string(test::kGatePanel) + "/Card");
    ASSERT_NE(card, nullptr);
    const engine::Vec3 besides[] = {card->position() + engine::Vec3{0, 4.4f, 0},  // the card's title
                                    engine::Vec3{0, -9.5f, 0}};                   // the shade below it
    for (engine::Vec3 at : besides) {
        test::tapGateKey(world, play, numbers[0]);
        test::tapGateKey(world, play, numbers[1]);
        ASSERT_EQ(gate->tapped, 2);
        play.tap(at);
        EXPECT_EQ(gate->tapped, 0) << "at " << at.x << ", " << at.y;
        EXPECT_EQ(gate->wrongTries, 0);
        EXPECT_TRUE(test::gateOpen(world));
    }
    test::solveGate(world, play);
    EXPECT_FALSE(test::gateOpen(world));
    EXPECT_EQ(world.platform().openedUrls().size(), 1u) << "solved after the misses";
}

// A key held down while another button is clicked (an automation click on the banner
// over the open gate) is still that key when the finger lifts on it: the tap counts as
// that key, right or wrong, and no fault is logged.
TEST_F(Family, AKeyReleasedAfterAClickOnTheBannerCountsAsThatKey) {
    open("MainScene");
    play.tap("RateButton");
    ASSERT_TRUE(test::gateOpen(world));
    Node* banner = world.findByName(engine::ads::kBannerNodeName);
    ASSERT_TRUE(banner && banner->activeInTree());
    auto* gate = game::ParentalGate::in(world);
    ASSERT_NE(gate, nullptr);
    Node* key = test::gateKey(world, test::gateNumbers(world)[0]);
    ASSERT_NE(key, nullptr);
    (void)world.log().drain();

    play.press(key->position());
    play.frames();
    world.pointer().click(*banner->get<engine::Button>());
    // The banner's page is behind the gate too: it may have asked for new numbers.
    ASSERT_TRUE(test::gateOpen(world));
    const bool right = std::stoi(key->child(0).get<engine::Label>()->text) == gate->asked[0];
    play.release(key->position());
    play.frames();

    for (const std::string& line : world.log().drain()) EXPECT_EQ(line.find("scene fault"), std::string::npos) << line;
    EXPECT_EQ(gate->tapped, right ? 1 : 0);
    EXPECT_EQ(gate->wrongTries, right ? 0 : 1);
}

// The third wrong try, counted across openings (a cancel does not start the count over),
// locks every way past the gate for a minute of play, across scene loads, and each of
// them shows the lock; after the minute the gate opens again.
TEST_F(Family, TheThirdWrongTryLocksEveryWayPastTheGateForAMinute) {
    const char* const gated[] = {"RateButton", "MoreGamesButton", "ParentsButton"};
    auto lockShown = [&](const char* button) {
        Node* lock = world.find(std::string(button) + "/" + content::kGateLockName);
        return lock && lock->activeInTree();
    };
    settings(R"({"store.moreGamesUrl": "https://example.com/more"})");
    open("MainScene");
    for (const char* button : gated) EXPECT_FALSE(lockShown(button)) << button;
    play.tap("RateButton");
    test::missGate(world, play);
    test::missGate(world, play);
    play.tap(gatePath(content::kGateCancelName));
    play.tap("ParentsButton");
    ASSERT_TRUE(test::gateOpen(world));
    test::missGate(world, play);
    const double lockedAt = world.time();
    EXPECT_FALSE(test::gateOpen(world));

    for (const char* button : gated) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(lockShown(button));
        play.tap(button);
        EXPECT_FALSE(test::gateOpen(world)) << "a locked gate opens for nothing";
    }
    ASSERT_TRUE(world.loadSceneNow("levelSelection"));
    play.frames(2);
    ASSERT_TRUE(world.loadSceneNow("MainScene"));
    play.frames();
    EXPECT_TRUE(lockShown("RateButton")) << "the lock holds across scene loads";

    play.seconds(float(lockedAt + 59 - world.time()));
    play.tap("RateButton");
    EXPECT_FALSE(test::gateOpen(world)) << "still locked after 59 s";
    play.seconds(1.1f);
    for (const char* button : gated) EXPECT_FALSE(lockShown(button)) << button;
    play.tap("RateButton");
    test::solveGate(world, play);
    EXPECT_EQ(world.platform().openedUrls().size(), 1u);
    EXPECT_EQ(world.activeScene(), "MainScene");
}

// A scene load closes an open gate: what it was opened for belonged to the last scene.
TEST_F(Family, ALoadedSceneClosesTheGateAndItsActionNeverRuns) {
    open("MainScene");
    play.tap("RateButton");
    ASSERT_TRUE(test::gateOpen(world));
    ASSERT_TRUE(world.loadSceneNow("levelSelection"));
    play.frames(2);
    EXPECT_FALSE(test::gateOpen(world));
    EXPECT_TRUE(world.platform().openedUrls().empty());
}

// The gate lives on across scenes like the exit panel: one per run.
TEST_F(Family, EveryScreenHasTheOneGate) {
    for (const char* scene : {"MainScene", "levelSelection", "girlSelection", "ConsentScene", "level1", "MainScene"}) {
        open(scene);
        int gates = 0;
        for (Node* n : world.allNodes()) gates += n->get<game::ParentalGate>() != nullptr;
        EXPECT_EQ(gates, 1) << scene;
    }
}

// With the families profile the banner shows on the menus only: never in a level or on
// the grown-ups' screen. Each scene says whether it is a menu.
TEST_F(Family, TheFamiliesBannerShowsOnEveryMenuAndNowhereElse) {
    settings(R"({"ads.profile": "families", "ads.loadLatency": 0})");
    struct Case {
        const char* scene;
        bool banner;
    };
    for (Case c : {Case{"MainScene", true}, Case{"levelSelection", true}, Case{"girlSelection", true},
                   Case{"album", true}, Case{"ConsentScene", false}, Case{"level1", false}, Case{"level2", false},
                   Case{"level3", false}, Case{"level4", false}, Case{"level5", false}, Case{"MainScene", true}}) {
        open(c.scene);
        Node* banner = world.findByName(engine::ads::kBannerNodeName);
        EXPECT_EQ(banner && banner->activeInTree(), c.banner) << c.scene;
    }
}

// --- The grown-ups' screen ----------------------------------------------------------------

TEST_F(Family, TheParentsButtonLeadsThroughTheGateToTheGrownUpsScreen) {
    open("MainScene");
    play.tap("ParentsButton");
    play.seconds(0.5f);
    EXPECT_EQ(world.activeScene(), "MainScene");
    test::solveGate(world, play);
    play.frames();
    EXPECT_EQ(world.activeScene(), "ConsentScene");
    EXPECT_FALSE(test::gateOpen(world)) << "one gate, not a second one on the way";
    const std::string text = node("Card/#1").get<engine::Label>()->text;
    EXPECT_NE(text.find("this device only"), std::string::npos) << text;
}

// The screen's switch stores the choice; the ad controller follows it from its next frame,
// and a restart keeps it.
TEST_F(Family, TheGrownUpsScreenSwitchesTheAdProfileAndTheSounds) {
    open("ConsentScene");
    auto* ads = game::AdController::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->profile(), game::AdProfile::Standard);
    EXPECT_EQ(node("Card/ProfileButton/Text").get<engine::Label>()->text, "Off");
    play.tap("Card/ProfileButton");
    play.frames();
    EXPECT_EQ(node("Card/ProfileButton/Text").get<engine::Label>()->text, "On");
    EXPECT_EQ(ads->profile(), game::AdProfile::Families);
    EXPECT_EQ(world.prefs().getInt(game::kAdProfileKey), 1);

    play.tap("Card/SoundButton");
    play.tap("Card/EffectsButton");
    EXPECT_EQ(world.prefs().getInt("bgsound"), 1);
    EXPECT_EQ(world.prefs().getInt("fxsound"), 1);
    play.tap("Card/ProfileButton");
    play.frames();
    EXPECT_EQ(ads->profile(), game::AdProfile::Standard);
    play.tap("ContinueButton");
    EXPECT_EQ(world.activeScene(), "MainScene");
}

// Whatever says the choice for sure holds; whatever cannot be read for sure (a slip in
// settings.json, a value of another type or written twice, a stored choice that is not 0
// or 1) means families, with one warning, and the grown-ups' screen shows what is in force.
TEST(FamilyProfile, TheFamiliesProfileHoldsWhereverTheChoiceCannotBeReadForSure) {
    struct Case {
        const char* name;
        std::optional<std::string> settings, prefs;  // the files as they are on the device
        bool families;
        const char* warned;  // the one warning about it, or null
    };
    const Case cases[] = {
        {"nothing written", std::nullopt, std::nullopt, false, nullptr},
        {"the setting", R"({"ads.profile": "families"})", std::nullopt, true, nullptr},
        {"a trailing comma", R"({"ads.profile": "standard", "ads.loadLatency": 0,})", std::nullopt, true,
         "not a JSON object"},
        {"a number", R"({"ads.profile": 0})", std::nullopt, true, "'ads.profile' should be a string"},
        {"written twice", R"({"ads.profile": "families", "ads.profile": "standard"})", std::nullopt, true,
         "'ads.profile' is written 2 times with different values"},
        {"a misspelling", R"({"ads.profile": "famlies"})", std::nullopt, true, "not standard or families"},
        {"stored standard", R"({"ads.profile": "families"})", R"({"adProfile": 0})", false, nullptr},
        {"stored 2", std::nullopt, R"({"adProfile": 2})", true, "adProfile is 2, neither 0"},
        {"stored -1 over a standard setting", R"({"ads.profile": "standard"})", R"({"adProfile": -1})", true,
         "adProfile is -1, neither 0"},
        {"stored as text", std::nullopt, R"({"adProfile": "0"})", true, "adProfile cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        engine::MemoryStorage settings;
        if (c.settings) {
            ASSERT_TRUE(settings.write(engine::Settings::kFileName, *c.settings));
        }
        world.settings().load(settings);
        auto prefs = std::make_unique<engine::MemoryStorage>();
        if (c.prefs) {
            ASSERT_TRUE(prefs->write(engine::Preferences::kFileName, *c.prefs));
        }
        world.prefs().useStorage(std::move(prefs), world.log());
        ASSERT_TRUE(world.loadSceneNow("ConsentScene"));
        test::Player(world).frames(70);

        auto* ads = game::AdController::Instance();
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(ads->profile() == game::AdProfile::Families, c.families);
        EXPECT_EQ(world.find("Card/ProfileButton/Text")->get<engine::Label>()->text, c.families ? "On" : "Off");
        auto& network = static_cast<engine::ads::SimulatedAdNetwork&>(world.ads());
        ASSERT_FALSE(network.requests().empty());
        EXPECT_EQ(network.requests().front().configuration.maxAdContentRating, c.families ? "G" : "");
        int warned = 0;
        for (const std::string& line : world.log().all())
            if (c.warned && line.rfind("warning: ", 0) == 0 && line.find(c.warned) != std::string::npos) ++warned;
        EXPECT_EQ(warned, c.warned ? 1 : 0);
    }
}

// --- The home button of every level -------------------------------------------------------

struct Rect {
    float left, right, bottom, top;
    bool contains(Vec3 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

// The button's area grown by half a tool, so a tool passing beside it does not count.
Rect homeArea(Node& button, float margin) {
    auto size = button.get<engine::Button>()->size;
    Vec3 at = button.position();
    return {at.x - size.x / 2 - margin, at.x + size.x / 2 + margin, at.y - size.y / 2 - margin,
            at.y + size.y / 2 + margin};
}

bool crosses(const Rect& r, Vec3 from, Vec3 to) {
    for (int i = 0; i <= 200; ++i) {
        float t = float(i) / 200;
        if (r.contains(from + (to - from) * t)) return true;
    }
    return false;
}

TEST_F(Family, EveryLevelsHomeButtonAndStylingCameraSitBelowTheBannerAndClearOfEveryToolsPath) {
    int pathsChecked = 0;
    for (const char* scene : {"level1", "level2", "level3", "level4", "level5"}) {
        SCOPED_TRACE(scene);
        open(scene);
        play.seconds(1.5f);  // the tray has slid in
        Node& button = node(std::string(content::kLevelHomeName) + "/" + content::kHomeButtonName);
        EXPECT_TRUE(button.activeInTree());
        Rect area = homeArea(button, 0);
        // The styling area's camera sits under it, and must stay as clear.
        std::vector<Node*> corner = {&button};
        for (Node* n : world.allNodes())
            if (n->name() == content::kCameraButtonName && !n->path().starts_with(content::kLevelUpName))
                corner.push_back(n);
        if (Node* banner = world.findByName(engine::ads::kBannerNodeName)) {
            float bannerBottom = banner->position().y - banner->get<engine::Image>()->size.y / 2;
            EXPECT_LT(area.top, bannerBottom);
        }
        std::vector<Vec3> targets;
        if (auto* level = game::level3::Instance(); level && level->headCollider) targets.push_back(level->headCollider->position());
        for (Node* n : world.allNodes())
            if (n->tag() == "mask") targets.push_back(n->position());
        for (Node* corner_button : corner) {
            Rect wide = homeArea(*corner_button, 1.0f);
            for (Node* n : world.allNodes()) {
                // A tool waiting off screen is brought in by the game; a drag starts where it can be touched.
                Vec3 at = n->position();
                bool onScreen = std::abs(at.x) <= world.camera().halfWidth() && std::abs(at.y) <= world.camera().halfHeight();
                if (!n->get<game::level3DragTool>() || !onScreen) continue;
                EXPECT_FALSE(wide.contains(n->position())) << n->path() << " near " << corner_button->path();
                for (Vec3 target : targets) {
                    EXPECT_FALSE(crosses(wide, n->position(), target)) << n->path() << " near " << corner_button->path();
                    ++pathsChecked;
                }
            }
        }
        if (auto* bar = game::level3::Instance()->statusSlider.get()) {
            EXPECT_LT(area.right, bar->node().position().x - bar->size.x / 2) << "beside the progress bar";
        }
    }
    EXPECT_GT(pathsChecked, 100);
}

TEST_F(Family, TheHomeBoxGoesBackToTheSelectionOnYesAndBackToPlayOnNo) {
    const std::string box = std::string(content::kLevelHomeName) + "/" + content::kHomeBoxName;
    const std::string home = std::string(content::kLevelHomeName) + "/" + content::kHomeButtonName;
    for (const char* scene : {"level1", "level2", "level3", "level4", "level5"}) {
        SCOPED_TRACE(scene);
        open(scene);
        EXPECT_FALSE(node(box).activeInTree());
        play.tap(home);
        EXPECT_TRUE(node(box).activeInTree());
        play.tap(box + "/" + content::kHomeNoName);
        EXPECT_FALSE(node(box).activeInTree());
        play.seconds(0.5f);
        EXPECT_EQ(world.activeScene(), scene);

        play.tap(home);
        play.tap(box + "/" + content::kHomeYesName);
        play.frames();
        EXPECT_EQ(world.activeScene(), "levelSelection");
    }
}

// A tool held when the box opens (a second finger, or the automation's click) is let go:
// it slides home and no longer follows the pointer.
TEST_F(Family, OpeningTheHomeBoxLetsGoOfAToolBeingDragged) {
    open("level1");
    Node* tool = nullptr;
    ASSERT_TRUE(test::playUntil(play, [&] { return (tool = test::pulsingTool(world)) != nullptr; }, 5));
    Vec3 home = tool->position();
    play.press(home);
    play.frames();
    play.moveTo({0, 2, 0});
    play.frames(3);
    auto* drag = tool->get<game::level3DragTool>();
    ASSERT_NE(drag, nullptr);
    ASSERT_FALSE(drag->isDone);
    world.pointer().click(*node(std::string(content::kLevelHomeName) + "/" + content::kHomeButtonName).get<engine::Button>());
    EXPECT_TRUE(drag->isDone);
    play.moveTo({3, -2, 0});
    play.frames(2);
    EXPECT_GT((tool->position() - Vec3{3, -2, 0}).length(), 1.0f) << "the tool no longer follows the finger";
    play.release({3, -2, 0});
    play.seconds(3);
    EXPECT_LT((tool->position() - home).length(), 0.05f);
}

// --- The two sound switches ----------------------------------------------------------------

class RecordingAudio : public engine::AudioBackend {
public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    void play(const engine::Sound& sound) override { played_.push_back(sound.clip); }
    void stop(const engine::Sound&) override {}

private:
    std::vector<std::string>& played_;
};

// Each run is a new game on the same data folder, as a restart is.
class Runs {
public:
    // A folder of the test's own: ctest runs the tests of this file side by side.
    Runs()
        : dir_(testing::TempDir() + "salon_family_" + testing::UnitTest::GetInstance()->current_test_info()->name()) {
        std::filesystem::remove_all(dir_);
    }
    ~Runs() { std::filesystem::remove_all(dir_); }
    std::unique_ptr<app::Game> start(const std::string& scene) {
        app::Options options;
        options.dataDir = dir_;
        auto game = std::make_unique<app::Game>(options);
        game->world().log().setEcho(false);
        game->world().audio().setBackend(std::make_unique<RecordingAudio>(played));
        EXPECT_TRUE(game->world().loadSceneNow(scene));
        test::Player(game->world()).frames(70);
        return game;
    }
    std::vector<std::string> played;

private:
    std::string dir_;
};

TEST(FamilySwitches, MusicAndEffectsToggleAndPersistEachOnItsOwnAcrossRestarts) {
    struct Step {
        const char* scene;
        const char* press;  // pressed after the checks
        bool musicOn, effectsOn;
    };
    const Step steps[] = {
        {"MainScene", "SoundButton", true, true},
        {"levelSelection", "EffectsButton", false, true},
        {"girlSelection", "SoundButton", false, false},
        {"MainScene", "EffectsButton", true, false},
        {"levelSelection", nullptr, true, true},
    };
    Runs runs;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.scene) + (s.press ? std::string(" then ") + s.press : ""));
        auto game = runs.start(s.scene);
        engine::World& w = game->world();
        test::Player player(w);
        EXPECT_EQ(w.find("SoundButton")->get<engine::Image>()->picture, s.musicOn ? "music_on" : "music_off");
        EXPECT_EQ(w.find("EffectsButton")->get<engine::Image>()->picture, s.effectsOn ? "sound_on" : "sound_off");
        EXPECT_EQ(w.find("ExitPanel/BackgroundSound")->active(), s.musicOn);
        EXPECT_EQ(w.prefs().getInt("bgsound"), s.musicOn ? 0 : 1);
        EXPECT_EQ(w.prefs().getInt("fxsound"), s.effectsOn ? 0 : 1);
        if (s.press) player.tap(w.find(s.press)->position());
    }
}

// Every sound but the music follows the effects switch; the music follows its own.
TEST(FamilySwitches, WithEffectsOffOnlyTheMusicIsHeard) {
    Runs runs;
    {
        auto game = runs.start("levelSelection");
        test::Player(game->world()).tap(game->world().find("EffectsButton")->position());
    }
    runs.played.clear();
    auto game = runs.start("levelSelection");
    engine::World& w = game->world();
    test::Player player(w);
    player.tap(w.find("Levels/1")->position());  // a chime and a sparkle
    EXPECT_EQ(runs.played, std::vector<std::string>{"music_menu"});
    EXPECT_FALSE(w.find("CompletionSound")->get<engine::Sound>()->audible());

    player.tap(w.find("EffectsButton")->position());
    player.frames();
    player.tap(w.find("Levels/2")->position());
    EXPECT_EQ(runs.played.back(), "complete");
}

// The menus have one loop and the levels another; the music object that lives on through
// the loads changes its clip, and the scenes' own copies never sound.
TEST(FamilySwitches, TheMenusAndTheLevelsEachPlayTheirOwnMusic) {
    Runs runs;
    auto game = runs.start("levelSelection");
    engine::World& w = game->world();
    test::Player player(w);
    player.tap(w.find("Levels/1")->position());
    for (int i = 0; i < 600 && w.activeScene() != "level1"; ++i) player.frames(1);
    ASSERT_EQ(w.activeScene(), "level1");
    player.frames(2);
    EXPECT_EQ(w.find("ExitPanel/BackgroundSound")->get<engine::Sound>()->clip, "music_level");
    std::vector<std::string> music;
    for (const std::string& clip : runs.played)
        if (clip.rfind("music", 0) == 0) music.push_back(clip);
    EXPECT_EQ(music, (std::vector<std::string>{"music_menu", "music_level"}));
}

// --- The families profile's break after a finished level ----------------------------------------

class FamilyBreak : public Family {
protected:
    void finish(const std::string& scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        play.frames(2);
        game::level3::Instance()->startRoutine(std::string("levelUpCall"));
        play.seconds(1.1f);
        ASSERT_TRUE(world.find(content::kLevelUpName)->active());
    }
    Node* fullScreenAd() { return world.findByName(engine::ads::kFullScreenNodeName); }
};

TEST_F(FamilyBreak, TheBreakAfterTheLevelUpPanelShowsOneAdPerTwoLevels) {
    settings(R"({"ads.profile": "families", "ads.loadLatency": 0})");
    open("MainScene");
    const std::string next = std::string(content::kLevelUpName) + "/" + content::kNextName;

    finish("level3");
    EXPECT_EQ(fullScreenAd(), nullptr) << "no interstitial as the level starts";
    play.tap(next);
    EXPECT_EQ(world.activeScene(), "level4") << "the first break shows nothing";

    finish("level3");
    play.tap(next);
    play.frames(2);
    ASSERT_NE(fullScreenAd(), nullptr) << "the second break shows one";
    EXPECT_EQ(world.activeScene(), "level3") << "the next level waits for the ad";
    play.tap(fullScreenAd()->findChild(engine::ads::kCloseButtonName)->position());
    play.frames(3);
    EXPECT_EQ(fullScreenAd(), nullptr);
    EXPECT_EQ(world.activeScene(), "level4");

    for (int level = 0; level < 2; ++level) {
        finish("level3");
        play.tap(next);
        play.frames(2);
        EXPECT_EQ(fullScreenAd(), nullptr) << "not within a minute of the last";
        EXPECT_EQ(world.activeScene(), "level4");
    }
}

// Ads loaded under the standard profile, then a switch on the grown-ups' screen: the next
// banner and interstitial shown were both asked for child-directed and rated G.
TEST_F(FamilyBreak, AProfileSwitchOnTheGrownUpsScreenDropsTheLoadedAdsAndAsksAgain) {
    settings(R"({"ads.loadLatency": 0})");
    open("MainScene");
    auto& network = static_cast<engine::ads::SimulatedAdNetwork&>(world.ads());
    ASSERT_TRUE(game::AdController::Instance()->interstitialAd) << "a standard interstitial is loaded";
    ASSERT_FALSE(network.shown().empty()) << "and a standard banner shown";

    open("ConsentScene");
    size_t before = network.shown().size();
    play.tap("Card/ProfileButton");
    play.frames(3);
    open("MainScene");
    const std::string next = std::string(content::kLevelUpName) + "/" + content::kNextName;
    for (int level = 0; level < game::AdController::kLevelsPerBreak; ++level) {
        finish("level3");
        play.tap(next);
        play.frames(2);
    }
    ASSERT_NE(fullScreenAd(), nullptr) << "the break's interstitial";

    bool banner = false, interstitial = false;
    for (size_t i = before; i < network.shown().size(); ++i) {
        const auto& shown = network.shown()[i];
        bool* first = shown.format == engine::ads::AdFormat::Banner ? &banner : &interstitial;
        if (*first) continue;
        *first = true;
        const auto& asked = network.requests().at(shown.request).configuration;
        EXPECT_EQ(asked.childDirected, engine::ads::ChildDirectedTreatment::Yes) << int(shown.format);
        EXPECT_EQ(asked.maxAdContentRating, "G") << int(shown.format);
    }
    EXPECT_TRUE(banner && interstitial);
}

}  // namespace

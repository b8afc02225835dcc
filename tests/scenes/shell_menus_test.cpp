// The menu scenes played through taps and the back key: the flow between screens with
// its waits, the sound switch, the exit dialog, the store buttons and the choices that
// reach the levels. The level scenes are stand-ins that carry what every level carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/common/girl_figure.h"
#include "content/common/scene_frame.h"
#include "content/scenes.h"
#include "engine/effects/particles.h"
#include "engine/inspect/scene_report.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/motion/heart_beat_animation_effect.h"
#include "game/motion/scale_helper2.h"
#include "game/shell/exit_panel.h"
#include "game/shell/girl_selection.h"
#include "game/shell/level_selection.h"
#include "game/shell/main_controller.h"
#include "support/gate_play.h"
#include "support/shell_play.h"

namespace {

using engine::Vec3;

// Fixture holding one world with the real menu scenes and five small level scenes, plus a player
// that sends input to it. Preferences, settings and the log belong to that world, so they last
// across the scene changes within a test.
class Menus : public ::testing::Test {
protected:
    // Each level gets only a scene frame with the level music and a girl, which is enough for
    // tests that arrive in a level to look at her pictures or open the exit dialog.
    Menus() {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        for (int i = 1; i <= 5; ++i)
            world.scenes().add("level" + std::to_string(i), [](engine::World& w) {
                content::addSceneFrame(w, content::kLevelMusic);
                content::addGirl(w, nullptr, {0, 2, 0}, 0.8f);
            });
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on, and its next
    // lookups then report what is absent.
    void open(const std::string& scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        play.frames(70);  // past the play button's glide
    }
    // Throws on an unknown path instead of handing back null, so a renamed object fails the test
    // with its path in the message rather than crashing on a dereference.
    engine::Node& node(const std::string& path) {
        engine::Node* n = world.find(path);
        if (!n) throw std::runtime_error("no object at " + path);
        return *n;
    }
    std::string soundPicture() { return node("SoundButton").get<engine::Image>()->picture; }
    bool musicOn() { return node("ExitPanel/BackgroundSound").active(); }
    // Adds 1 for each node carrying the component. The loop variable hides the node() helper
    // inside this function.
    int exitPanels() {
        int n = 0;
        for (engine::Node* node : world.allNodes()) n += node->get<game::ExitPanel>() != nullptr;
        return n;
    }
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (auto& line : world.log().all())
            if (line.find("scene fault") != std::string::npos) out.push_back(line);
        return out;
    }

    engine::World world;
    // Must stay declared after world: members are built in declaration order, and the player is
    // constructed from the world.
    test::Player play{world};
};

TEST_F(Menus, TheFlowTableWithItsWaits) {
    // One step of the flow: open a screen, make the preparatory taps, tap the button under test
    // and expect the next screen after exactly the given number of frames.
    struct Row {
        const char* from;
        std::vector<std::string> before;  // taps that set the screen up
        const char* tap;
        const char* to;
        int frames;  // after the tap's click
    };
    const Row rows[] = {
        {"MainScene", {}, "PlayButton", "levelSelection", 60},
        {"levelSelection", {}, "Levels/4", "level4", 72},
        {"levelSelection", {}, "GirlButton", "girlSelection", 0},
        {"levelSelection", {"Levels/2"}, "NextButton", "level2", 0},
        {"girlSelection", {"Girls/1"}, "NextButton", "levelSelection", 0},
        {"girlSelection", {}, "HomeButton", "MainScene", 0},
        {"ConsentScene", {}, "ContinueButton", "MainScene", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " " + r.tap);
        open(r.from);
        for (auto& path : r.before) play.tap(path);
        play.tap(r.tap);
        // Pins the wait from both sides: for 60 frames the old screen must still be there after 59
        // and the new one after one more. With 0 the change must have happened by the end of the
        // tap itself.
        if (r.frames > 0) {
            play.frames(r.frames - 1);
            EXPECT_EQ(world.activeScene(), r.from) << "too early";
            play.frames();
        }
        EXPECT_EQ(world.activeScene(), r.to);
    }
}

TEST_F(Menus, TwoLevelPressesWithinTheWaitLoadTheLastChosen) {
    open("levelSelection");
    play.tap("Levels/1");
    play.seconds(0.5f);
    play.tap("Levels/3");
    EXPECT_EQ(world.prefs().getInt("levelSelected"), 3);
    // 0.5 s is 30 frames and the second tap takes 2, so 39 more make 71, one short of the wait.
    // The next frame loads level 3, which shows that the second press replaces the choice without
    // starting the wait again.
    play.frames(72 - 30 - 2 - 1);  // the first press's wait ends with its 72nd frame
    EXPECT_EQ(world.activeScene(), "levelSelection");
    play.frames();
    EXPECT_EQ(world.activeScene(), "level3");
}

TEST_F(Menus, NextBeforeAnyLevelWasChosenGoesNowhere) {
    open("levelSelection");
    play.tap("NextButton");
    // Longer than the 72 frames a chosen level waits, so a delayed load would be seen too.
    play.seconds(2.0f);
    EXPECT_EQ(world.activeScene(), "levelSelection");
    EXPECT_TRUE(faults().empty());
}

// The go button has nowhere to go before a level is chosen: its plate and its caption
// look faded until a tile is tapped, then in full colour.
TEST_F(Menus, GoLooksDimmedUntilALevelIsChosen) {
    open("levelSelection");
    auto plate = [&] { return node("NextButton").get<engine::Image>()->colour; };
    auto caption = [&] { return node("NextButton/Text").get<engine::Label>()->colour; };
    // Keeps the colour as it was while faded, so that the checks at the end can show that only the
    // alpha changed.
    engine::Colour green = plate();
    EXPECT_LT(plate().a, 0.6f);
    EXPECT_LT(caption().a, 0.6f);
    play.tap("Levels/3");
    EXPECT_EQ(plate().a, 1.0f);
    EXPECT_EQ(caption().a, 1.0f);
    EXPECT_EQ(plate().r, green.r) << "its colours are kept";
    EXPECT_EQ(plate().g, green.g);
    EXPECT_EQ(plate().b, green.b);
}

TEST_F(Menus, AChosenLevelIsMarkedAndStored) {
    open("levelSelection");
    play.tap("Levels/5");
    engine::Node& ring = node("Levels/circle2");
    EXPECT_TRUE(ring.active());
    EXPECT_EQ(ring.parent(), &node("Levels"));
    // Ring and tile are both children of Levels, so their local positions can be compared
    // directly.
    EXPECT_EQ(ring.localPosition(), node("Levels/5").localPosition());
    EXPECT_EQ(ring.localScale(), (Vec3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(world.prefs().getInt("levelSelected"), 5);
}

// Follows one choice through three screens: marked and stored here, shown as the portrait on the
// level selection, then worn by the girl in a level. Button names count from 0 and pictures from
// 1, so button 2 stores 2 and gives the girl3 pictures.
TEST_F(Menus, TheChosenGirlIsMarkedStoredAndDressedInTheLevels) {
    open("girlSelection");
    EXPECT_FALSE(node("NextButton").active());
    play.tap("Girls/2");
    EXPECT_EQ(world.prefs().getInt("girlSelected"), 2);
    EXPECT_FALSE(node("Girls/2").get<game::HeartBeatAnimationEffect>()->enabled());
    EXPECT_TRUE(node("Girls/0").get<game::HeartBeatAnimationEffect>()->enabled());
    // The path itself is part of the check: the ring must now be a child of the chosen girl,
    // unlike on the level selection, where it stays under Levels.
    engine::Node& ring = node("Girls/2/circle2");
    EXPECT_TRUE(ring.active());
    EXPECT_EQ(ring.position().xy(), node("Girls/2").position().xy());
    EXPECT_TRUE(node("NextButton").active());
    EXPECT_TRUE(node("NextButton").get<game::ScaleHelper2>()->enabled());

    play.tap("NextButton");
    ASSERT_EQ(world.activeScene(), "levelSelection");
    // Her face on the level selection's button to the girls, in place of its icon.
    EXPECT_EQ(node("GirlButton/portrait/face").get<engine::Image>()->picture, "girl3_face");
    EXPECT_EQ(node("GirlButton/portrait/hairG").get<engine::Image>()->picture, "girl3_hair");
    EXPECT_FALSE(node("GirlButton/Icon").active());
    play.tap("Levels/1");
    // 1.2 s is the 72 frames that pass between pressing a level and its loading.
    play.seconds(1.2f);
    ASSERT_EQ(world.activeScene(), "level1");
    EXPECT_EQ(node("girl/hairG").get<engine::Sprite>()->picture, "girl3_hair");
    EXPECT_EQ(node("girl/leftLeg1").get<engine::Sprite>()->picture, "girl3_leg");
}

TEST_F(Menus, TheSelectionScreensSparkleWhereTheFingerGoesDown) {
    for (const char* scene : {"levelSelection", "girlSelection"}) {
        open(scene);
        // Press and release are sent apart, with a frame between, so the effect is checked while
        // the finger is still down.
        play.press({1.5f, -5.5f, 0});
        play.frames();
        EXPECT_EQ(node("FingerEffect").position(), (Vec3{1.5f, -5.5f, 0})) << scene;
        EXPECT_TRUE(node("FingerEffect").get<engine::Particles>()->playing()) << scene;
        play.release({1.5f, -5.5f, 0});
        play.frames();
    }
}

// Each screen shows the stored state when it opens, and every press flips what is heard.
TEST_F(Menus, TheSoundSwitchShowsAndFlipsTheStoredState) {
    // Keeps a preference that was never written apart from one written as 0. Both mean sound on,
    // but only the second has a stored value to check before the first press.
    struct Stored {
        bool written;
        int value;
    };
    for (const char* scene : {"MainScene", "levelSelection", "girlSelection"}) {
        for (Stored stored : {Stored{false, 0}, Stored{true, 0}, Stored{true, 1}}) {
            SCOPED_TRACE(std::string(scene) + " stored " + (stored.written ? std::to_string(stored.value) : "never"));
            // A new world for each case, so no preference or exit panel left by an earlier case
            // can decide what this one shows.
            engine::World fresh;
            fresh.log().setEcho(false);
            content::registerScenes(fresh.scenes());
            test::Player player(fresh);
            // Has to come before the scene is loaded, since the test is about what the screen
            // shows on opening.
            if (stored.written) fresh.prefs().setInt("bgsound", stored.value);
            ASSERT_TRUE(fresh.loadSceneNow(scene));
            player.frames(70);
            auto picture = [&] { return fresh.find("SoundButton")->get<engine::Image>()->picture; };
            auto music = [&] { return fresh.find("ExitPanel/BackgroundSound")->active(); };

            bool off = stored.value == 1;
            // Checks the state on opening and after one and two presses. Stored as 1, the switch
            // shows off, on, off while the preference reads 1, 0, 1.
            for (int press = 0; press < 3; ++press) {
                EXPECT_EQ(picture(), off ? "music_off" : "music_on") << "press " << press;
                EXPECT_EQ(music(), !off) << "press " << press;
                // Skipped only on opening with nothing stored: the value is first required once a
                // press has written it.
                if (press > 0 || stored.written) {
                    EXPECT_EQ(fresh.prefs().getInt("bgsound"), off ? 1 : 0);
                }
                player.tap(fresh.find("SoundButton")->position());
                off = !off;
            }
        }
    }
}

TEST_F(Menus, TheSoundStoredOffStaysOffAcrossScreens) {
    open("MainScene");
    play.tap("SoundButton");
    EXPECT_FALSE(musicOn());
    play.tap("PlayButton");
    play.seconds(1.0f);
    ASSERT_EQ(world.activeScene(), "levelSelection");
    EXPECT_FALSE(musicOn());
    EXPECT_EQ(soundPicture(), "music_off");
    play.tap("SoundButton");
    EXPECT_TRUE(musicOn());
}

TEST_F(Menus, TheBackKeyShowsTheExitDialogInEveryScene) {
    for (const char* scene : {"MainScene", "levelSelection", "girlSelection", "ConsentScene", "level3"}) {
        SCOPED_TRACE(scene);
        open(scene);
        engine::Node& dialog = node("ExitPanel/ExitDialog");
        // Both closed states are accepted: a dialog not yet used may be inactive, while one
        // dismissed earlier stays active and is parked at x 1700.
        EXPECT_TRUE(!dialog.active() || dialog.localPosition() == (Vec3{1700, 0, 0}));
        play.back();
        EXPECT_TRUE(dialog.active());
        EXPECT_EQ(dialog.localPosition(), (Vec3{0, 0, 0}));
        play.tap("ExitPanel/ExitDialog/NoButton");
        EXPECT_TRUE(dialog.active());
        EXPECT_EQ(dialog.localPosition(), (Vec3{1700, 0, 0}));
        play.back();
        EXPECT_EQ(dialog.localPosition(), (Vec3{0, 0, 0}));
        // Closes the dialog again before the next scene opens; left open, it would carry over and
        // fail the closed check at the start of the next pass.
        play.tap("ExitPanel/ExitDialog/NoButton");
    }
    // Ten back presses answered with No must not have asked to quit; only the Yes below may.
    EXPECT_FALSE(world.platform().quitRequested());
    play.back();
    play.tap("ExitPanel/ExitDialog/YesButton");
    EXPECT_TRUE(world.platform().quitRequested());
}

// The panel comes from the first scene, yet its dialog must cover later scenes' buttons.
TEST_F(Menus, TheOpenDialogTakesThePressesMeantForTheScreenBehindIt) {
    open("MainScene");
    play.tap("PlayButton");
    play.seconds(1.0f);
    ASSERT_EQ(world.activeScene(), "levelSelection");
    play.back();
    for (const char* covered : {"Levels/1", "Levels/3", "GirlButton", "SoundButton"}) play.tap(covered);
    // Longer than the 72 frame wait of a level press, so a tap that leaked through the dialog
    // would have changed the scene by now.
    play.seconds(1.5f);
    EXPECT_EQ(world.activeScene(), "levelSelection");
    EXPECT_FALSE(world.prefs().has("levelSelected"));
    EXPECT_FALSE(world.prefs().has("bgsound"));
    play.tap("ExitPanel/ExitDialog/NoButton");
    EXPECT_EQ(node("ExitPanel/ExitDialog").localPosition(), (Vec3{1700, 0, 0}));
    // The same button that was blocked now works, which shows that the earlier taps were aimed at
    // a live button and that the parked dialog no longer takes them.
    play.tap("GirlButton");
    EXPECT_EQ(world.activeScene(), "girlSelection");
}

TEST_F(Menus, ReturningToTheMainMenuMakesNoSecondExitPanel) {
    open("MainScene");
    game::ExitPanel* first = game::ExitPanel::Instance();
    ASSERT_NE(first, nullptr);
    play.tap("PlayButton");
    play.seconds(1.0f);
    play.tap("GirlButton");
    play.tap("HomeButton");
    play.frames();
    ASSERT_EQ(world.activeScene(), "MainScene");
    EXPECT_EQ(exitPanels(), 1);
    // A count of one would also hold if the old panel had been replaced by a new one; the same
    // pointer rules that out.
    EXPECT_EQ(game::ExitPanel::Instance(), first);
    // The two children are the dialog and the background sound; a larger number would mean that
    // the return had added to the kept panel.
    EXPECT_EQ(world.find("ExitPanel")->childCount(), 2u);
    play.back();
    EXPECT_TRUE(node("ExitPanel/ExitDialog").active());
}

// Runs two worlds side by side, each with its own panel. The back key is queued in the second
// world and must open the dialog there, and the first world must still count one panel.
TEST_F(Menus, AnotherWorldKeepsItsOwnExitPanel) {
    open("MainScene");
    engine::World other;
    other.log().setEcho(false);
    content::registerScenes(other.scenes());
    ASSERT_TRUE(other.loadSceneNow("levelSelection"));
    test::Player(other).frames();
    ASSERT_NE(other.find("ExitPanel"), nullptr);
    other.input().queueBackKey();
    test::Player(other).frames();
    EXPECT_TRUE(other.find("ExitPanel/ExitDialog")->active());
    EXPECT_EQ(exitPanels(), 1);
}

// The more-games address is empty by default: that button opens nothing until one is set.
TEST_F(Menus, TheStoreButtonsOpenTheirAddresses) {
    engine::MemoryStorage storage;
    // The ampersand and the space are there to test escaping: they must arrive in the address as
    // %26 and %20, or the ampersand would end the id parameter early.
    ASSERT_TRUE(storage.write("settings.json", R"({"app.packageId": "com.sparkle&salon x"})"));
    world.settings().load(storage);
    open("MainScene");
    play.tap("MoreGamesButton");  // no page configured: not even the gate opens
    EXPECT_FALSE(test::gateOpen(world));
    play.tap("RateButton");
    test::solveGate(world, play);
    EXPECT_EQ(world.platform().openedUrls(),
              std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.sparkle%26salon%20x"});

    engine::MemoryStorage more;
    ASSERT_TRUE(more.write("settings.json", R"({"store.moreGamesUrl": "https://example.com/more"})"));
    world.settings().load(more);
    play.tap("MoreGamesButton");
    test::solveGate(world, play);
    // The size is asserted first, so the last address is known to come from this press and not
    // from the rate button.
    ASSERT_EQ(world.platform().openedUrls().size(), 2u);
    EXPECT_EQ(world.platform().openedUrls().back(), "https://example.com/more");
}

TEST_F(Menus, ThePlayButtonGlidesInPulsesAndStopsPulsingWhenPressed) {
    // Loads the scene directly instead of through open(), whose 70 frames would already run past
    // the moment checked here.
    ASSERT_TRUE(world.loadSceneNow("MainScene"));
    engine::Node& button = node("PlayButton");
    play.frames(61);
    EXPECT_EQ(button.position(), node("playBtnPos").position());
    EXPECT_NE(button.localScale(), (Vec3{1, 1, 1}));  // pulsing
    play.tap("PlayButton");
    // The press must remove the pulsing component altogether, not just disable it as on other
    // buttons, hence the check for null.
    EXPECT_EQ(button.get<game::ScaleHelper2>(), nullptr);
    EXPECT_TRUE(node("playPart").get<engine::Particles>()->playing());
}

// Faults of the scene: reported with the object and operation, skipped, never a crash.
TEST_F(Menus, AButtonNameThatIsNotANumberIsReportedAndSkipped) {
    struct Case {
        const char* scene;
        const char* button;
        const char* script;
        const char* key;
    };
    for (Case c : {Case{"levelSelection", "Levels/2", "levelSelection", "levelSelected"},
                   Case{"girlSelection", "Girls/1", "girlSelection", "girlSelected"}}) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        engine::Node& button = node(c.button);
        // Renamed only after the scene has opened, so the fault arises when the press reads the
        // name as a number.
        button.setName("two");
        // Empties the log first, so that the single line expected below can only come from the
        // press.
        world.log().drain();
        // Tapped by position, because the path in the table no longer leads to the renamed button.
        play.tap(button.position());
        play.seconds(2.0f);
        EXPECT_EQ(world.activeScene(), c.scene);
        EXPECT_FALSE(world.prefs().has(c.key));
        auto lines = world.log().drain();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("'two'"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("not a decimal integer"), std::string::npos) << lines[0];

        // The same wrong name must also be found without a press, by asking every behaviour to
        // check its scene, and it must give exactly one line.
        engine::SceneReport report;
        for (engine::Node* n : world.allNodes())
            for (auto* b : n->getAll<engine::Behaviour>()) b->checkScene(report);
        ASSERT_EQ(report.lines().size(), 1u);
        EXPECT_NE(report.lines()[0].find("two"), std::string::npos) << report.lines()[0];
    }
}

TEST_F(Menus, EveryMenuSceneChecksClean) {
    for (const char* scene : {"MainScene", "levelSelection", "girlSelection", "ConsentScene"}) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        engine::SceneReport report;
        for (engine::Node* n : world.allNodes())
            for (auto* b : n->getAll<engine::Behaviour>()) b->checkScene(report);
        // The message calls front() on a list that is empty when all is well. That works because
        // the streamed part is evaluated only when the expectation fails; moving it into a
        // variable beforehand would break the passing case.
        EXPECT_TRUE(report.ok()) << scene << ": " << report.lines().front();
        // The static check ran before any frame; these frames then let each scene play, so that
        // faults which appear only while it runs are caught as well.
        play.frames(200);
        EXPECT_TRUE(faults().empty()) << scene << ": " << faults().front();
    }
}

}  // namespace

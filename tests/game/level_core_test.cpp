// The level controller's core: the opening by scene name, the finger effect at every
// press, the steamer's per-frame step, the level-up panel and the panel's navigation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "level_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// Stands in for the stages other families provide, counting how often each starts.
class StageProbe : public game::level3 {
public:
    // Static because open creates the probe itself and a test may open several levels. The list is
    // shared by all of them, so it has to be cleared before each count.
    static inline std::vector<std::string> started;
    void routines(engine::RoutineTable& t) override {
        for (const char* name : {"steamerDone", "decGridCome", "groupCome1"}) {
            // The name is captured by value. It points to a string literal, so it is still valid
            // when the routine starts long after this loop has ended.
            t.add(name, [this, name] { return note(name); });
        }
        level3::routines(t);
    }

private:
    // Clearing the flag matters: while it is set and the bar stands above the mark, the next frame
    // would start steamerDone again.
    engine::Routine note(const char* name) {
        started.push_back(name);
        // Like the steamer's completion, the first step clears the flag.
        if (std::string(name) == "steamerDone") isSteamerWorking = false;
        co_return;
    }
};

class LevelCore : public ::testing::Test, public test::LevelFixture {
protected:
    LevelCore() { StageProbe::started.clear(); }
};

// The scene's name alone picks the opening stage, and a name the controller does not know opens
// like level1.
TEST_F(LevelCore, OpensTheFirstStageOfItsSceneAfterATenthOfASecond) {
    struct Case {
        const char* scene;
        const char* stage;
    };
    for (Case c : std::vector<Case>{{"level1", "groupCome1"}, {"level2", "groupCome1"}, {"level5", "groupCome1"},
                                    {"anyOther", "groupCome1"}, {"level4", "decGridCome"}}) {
        test::LevelFixture f;
        StageProbe::started.clear();
        f.open<StageProbe>(c.scene);
        // Six frames at 60 a second are 0.1 s, which is not yet past the delay; two more bring it
        // to about 0.13 s.
        f.play.frames(6);
        EXPECT_TRUE(StageProbe::started.empty()) << c.scene << ": not before 0.1 s";
        f.play.frames(2);
        // The whole list is compared, so a second stage or a repeated start fails too.
        EXPECT_EQ(StageProbe::started, (std::vector<std::string>{c.stage})) << c.scene;
    }
}

TEST_F(LevelCore, Level3OpensGridZeroAndScrollsItOnceInOneSecond) {
    open("level3", [](engine::World& w, game::level3& l) {
        Node& grid = w.createNode("grid0");
        Node& view = w.createNode("view", &grid);
        auto& bar = w.createNode("scrollbar", &grid).add<engine::Scrollbar>();
        // A value away from both ends, so a first reading near 1 shows that the opening itself
        // moved the bar to the top.
        bar.setValue(0.3f);
        view.add<engine::ScrollView>().scrollbar = bar.node().id();
        grid.setActive(false);
        l.DecoGrid.push_back(grid);
    });
    Node& grid = *level().DecoGrid[0];
    play.frames(8);
    ASSERT_TRUE(grid.active());
    ASSERT_TRUE(level().sb);
    // The view is child 0 and the scrollbar child 1, in the order they were created above.
    EXPECT_EQ(&level().sb->node(), &grid.child(1));
    float first = level().sb->value();
    // Not compared with 1 itself, since the scroll may already have run for a frame or two.
    EXPECT_GT(first, 0.9f) << "it starts from the top";
    play.seconds(0.5f);
    EXPECT_NEAR(level().sb->value(), 0.5f, 0.05f);
    // Together with the half second above this is 1.1 s, past the end of the scroll, so the bar
    // must rest exactly at 0.
    play.seconds(0.6f);
    EXPECT_FLOAT_EQ(level().sb->value(), 0);
    // The message is built only if the check fails, so the first fault is not read from an empty
    // list.
    EXPECT_TRUE(faults().empty()) << faults()[0];
}

TEST_F(LevelCore, APressAnywherePlaysTheFingerEffectThere) {
    open("fixture", [](engine::World& w, game::level3&) {
        Node& t = tool(w, "soap", "soapCollider");
        t.get<engine::BoxTrigger>()->setEnabled(true);
        auto& b = w.createNode("button").add<engine::Button>();
        b.node().setLocalPosition({3, -3, 0});
    });
    play.frames(2);
    // An empty spot, a tool and a button: the effect must play even where something else takes the
    // press.
    for (Vec3 at : {Vec3{1.5f, 4.5f, 0}, test::kToolHome, Vec3{3, -3, 0}}) {
        play.press(at);
        play.frames();
        engine::Particles& finger = *level().FingerEffect;
        EXPECT_NEAR(finger.node().position().x, at.x, 1e-4f);
        EXPECT_NEAR(finger.node().position().y, at.y, 1e-4f);
        EXPECT_EQ(level().point.z, 0);
        EXPECT_TRUE(finger.playing());
        play.release(at);
        play.frames(80);  // the burst ends before the next press
        EXPECT_FALSE(finger.playing());
    }
}

TEST_F(LevelCore, TheSteamerGrowsTheBarUpToTheMarkAndCompletesOnceAboveIt) {
    open<StageProbe>("fixture");
    // Ten frames carry the level past its opening at 0.1 s. That stage is recorded as well, so the
    // list is cleared afterwards.
    play.frames(10);
    StageProbe::started.clear();
    engine::Slider& bar = *level().statusSlider;

    // The mark is compared before the bar grows. From 0.97 the first frame adds 0.002 and gives
    // 0.972; the second finds 0.972 above the mark, starts steamerDone and adds nothing.
    bar.setValue(game::SpaStages::kSteamerDone);
    level().isSteamerWorking = true;
    play.frames();
    EXPECT_NEAR(bar.value(), 0.972f, 1e-6f) << "exactly at the mark it still grows";
    EXPECT_TRUE(bar.node().active());
    EXPECT_TRUE(StageProbe::started.empty());
    play.frames();
    EXPECT_EQ(StageProbe::started, (std::vector<std::string>{"steamerDone"}));
    play.frames(5);
    EXPECT_EQ(StageProbe::started.size(), 1u) << "steamerDone starts once";
    EXPECT_NEAR(bar.value(), 0.972f, 1e-6f);
}

TEST_F(LevelCore, TheSteamerStepCountsFramesAndIgnoresOtherStagesBars) {
    open<StageProbe>("fixture");
    play.frames(10);
    StageProbe::started.clear();
    engine::Slider& bar = *level().statusSlider;
    level().isSteamerWorking = true;
    // A hundred frames of 0.002 each make 0.2.
    play.frames(100);
    EXPECT_NEAR(bar.value(), 0.2f, 1e-4f) << "0.002 per frame, whatever the frame time";

    // A bar filled by a counting stage starts nothing while the steamer is not held.
    level().isSteamerWorking = false;
    // A full bar is well above the mark, so the cleared flag is all that keeps steamerDone from
    // starting.
    bar.setValue(1);
    play.frames(3);
    EXPECT_TRUE(StageProbe::started.empty());
}

TEST_F(LevelCore, LevelUpShowsThePanelOneSecondLater) {
    open("fixture");
    play.frames(2);
    level().startRoutine(std::string("levelUpCall"));
    // The two waits enclose the delay: 0.95 s is just short of one second, 1.05 s just past it.
    play.seconds(0.95f);
    EXPECT_FALSE(level().levelUp->active());
    play.seconds(0.1f);
    EXPECT_TRUE(level().levelUp->active());
    EXPECT_TRUE(level().levelUpSound->playing());
    EXPECT_TRUE(level().levelUpParticle->playing());
}

TEST_F(LevelCore, PanelNavigationLoadsAtTheEndOfTheFrame) {
    struct Case {
        // Lambdas that capture nothing convert to this plain pointer, so each row can carry a call
        // with its own arguments.
        void (*press)(game::level3&);
        const char* expected;
    };
    for (Case c : std::vector<Case>{{[](game::level3& l) { l.replay(); }, "level2"},
                                    {[](game::level3& l) { l.nextlevel("level4"); }, "level4"},
                                    {[](game::level3& l) { l.GoToNextLeve("level5"); }, "level5"},
                                    {[](game::level3& l) { l.GoToSelection(); }, "levelSelection"}}) {
        test::LevelFixture f;
        for (const char* name : {"level4", "level5", "levelSelection"}) f.world.scenes().add(name, [](engine::World&) {});
        f.open("level2");
        f.play.frames(2);
        // Leaves a mark on the old controller. Replay loads the scene that is already active, so
        // the name alone could not show that anything was loaded.
        f.level().MaskCounter = 7;
        c.press(f.level());
        EXPECT_EQ(f.world.activeScene(), "level2") << "not in the middle of the frame";
        f.play.frames();
        EXPECT_EQ(f.world.activeScene(), c.expected);
        if (std::string(c.expected) == "level2") {
            EXPECT_EQ(f.level().MaskCounter, 0) << "a fresh controller";
        }
    }
}

}  // namespace

// The monkey's patient gesture on the real levels: where the bot hands a stage over, a
// press on what the stage makes pulse (or where the hand points), kept down while the
// gesture alone moves the finger, finishes a stage that wants one long, steady use.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/hair_spa_play.h"
#include "app/autoplay/playbook.h"
#include "app/autoplay/scene_view.h"
#include "app/monkey/keep_at_it.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tweens/tweens.h"
#include "game/level/level_core.h"
#include "game/stages/level3.h"
#include "support/bot_run.h"
#include "support/level_play.h"
#include "support/shell_play.h"

namespace {

using app::autoplay::SceneView;

// The bot plays until `stage` is marked.
class StageBegun : public app::autoplay::Goal {
public:
    explicit StageBegun(const bool& begun) : begun_(begun) {}
    bool reached(const SceneView&, const app::autoplay::BotMemory&) const override { return begun_; }
    std::string describe() const override { return "the stage has begun"; }

private:
    const bool& begun_;
};

// What pulses, else where the hand indicator points; false when there is neither.
bool whereToPress(engine::World& world, const SceneView& view, engine::Vec2& at) {
    for (engine::NodeId id : view.pulsing)
        if (engine::Node* n = world.resolve(id); n && app::autoplay::triggerCentre(*n, at)) return true;
    engine::Node* hand = world.findByName(app::autoplay::kHandIndicatorName);
    if (!hand || !hand->activeInTree()) return false;
    at = hand->position().xy();
    return true;
}

// The dress-up board: its first tab opened, its first piece is what to press.
bool firstPiece(engine::World& world, test::Player& play, engine::Vec2& at) {
    game::level3* level = game::level3::Instance();
    if (!level || !level->gridBtns || level->decGrids.empty()) return false;
    engine::Node& bar = *level->gridBtns;
    if (!bar.activeInTree() || world.tweens().isTweening(bar)) return false;
    play.tap(bar.findChild("0")->position());
    play.seconds(1);
    at = level->decGrids[0]->child(0).child(0).child(0).position().xy();
    return true;
}

TEST(MonkeyKeepsAtIt, TheGestureAloneFinishesAStageThatWantsOneLongSteadyUse) {
    struct Case {
        const char* scene;
        const char* stage;
        const char* what;
        bool dressUp = false;  // the board opens as the scene loads: no bot plays
    };
    const Case cases[] = {
        {"level1", "towelBlink", "the towel rubs the head the press armed"},
        {"level1", "handIndiOil", "the oil layer, pressed where the hand points, is held where it lies"},
        {"level1", "steamerIndi", "the steamer is held still"},
        {"level2", "scissorBlink", "the scissors trim the hair the press armed"},
        {"level5", "brushSBlink", "the brush paints the live points"},
        {"level4", "decGridCome", "a dress-up piece's stand-in goes to the girl's place of its name", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.stage + ": " + c.what);
        test::BotRun run(c.scene, 1);
        ASSERT_TRUE(run.loaded());
        engine::World& world = run.world();
        test::Player play(world);
        game::LevelCore* level = app::autoplay::findScript<game::LevelCore>(world);
        ASSERT_NE(level, nullptr);
        bool begun = false;
        // The steps after the stage began: the chain going on from it.
        std::vector<std::string> after;
        level->watchStages([&](const std::string& step) {
            if (begun && step != c.stage) after.push_back(step);
            begun = begun || step == c.stage;
        });
        if (c.dressUp) {
            test::playUntil(play, [&] { return begun; }, 2);
        } else {
            app::autoplay::Playbook book = app::autoplay::playbookFor(world);
            book.goal = std::make_unique<StageBegun>(begun);
            run.play(std::move(book), [] {});
        }
        ASSERT_TRUE(begun) << "the stage did not begin";

        engine::Vec2 at;
        ASSERT_TRUE(test::playUntil(play, [&] {
            return c.dressUp ? firstPiece(world, play, at) : whereToPress(world, app::autoplay::observe(world), at);
        }, 8)) << "nothing to press";
        app::monkey::KeepAtIt keep;
        keep.pressing(app::autoplay::observe(world));
        play.press({at.x, at.y, 0});
        play.frames();
        engine::Random random(7);
        engine::Vec2 finger = at;
        // Twenty seconds of game time at most, the finger moved by the gesture alone.
        for (int event = 0; event < 100 && after.empty(); ++event) {
            engine::Node* held = app::monkey::KeepAtIt::armedHeld(world);
            ASSERT_NE(held, nullptr) << "the press holds no armed tool";
            finger = keep.next(world, app::autoplay::observe(world), *held, finger, random);
            play.moveTo({finger.x, finger.y, 0});
            play.frames(12);
        }
        EXPECT_FALSE(after.empty()) << "the chain did not go on";
    }
}

}  // namespace

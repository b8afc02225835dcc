// The dryer, scissors and comb of the hair spa, played through input on a small level:
// each fills the bar by contact steps and keeps its fill when lifted, the dryer's air
// shows and spins on every call, the blade snips from the call that starts its sound
// and rests open, the comb leaves its highlight below the tray, and each completion
// leads on by the scene's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_trigger.h"
#include "game/motion/rotate_helper.h"
#include "game/motion/scale_helper2.h"
#include "hair_care_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// Where the chain leaves the tray for each prompt.
constexpr float kTrayAtDryer = -6.55f, kTrayAtScissors = -12.45f;

using Field = engine::NodeRef& (*)(game::level3&);
// These accessors return the level's own reference, so a table row can name a field before any
// level exists, and each case then reads it from the level it has just opened.
engine::NodeRef& dryerOf(game::level3& l) { return l.dryer; }
engine::NodeRef& scissorOf(game::level3& l) { return l.scissor; }
engine::NodeRef& combOf(game::level3& l) { return l.comb; }
engine::NodeRef& oilOf(game::level3& l) { return l.oil; }
engine::NodeRef& headOf(game::level3& l) { return l.headCollider; }
engine::NodeRef& hairCutOf(game::level3& l) { return l.hairCut; }
engine::NodeRef& oilLayerOf(game::level3& l) { return l.oilLayer; }

// One stage to play: the scene to open, the prompt routine to start, the tray's x, the tool to
// hold, the place to hold it on, and the routine expected to run after completion.
struct FillCase {
    const char* scene;
    const char* prompt;
    float trayX;
    Field tool;
    Field target;
    const char* next;
    // Lifting switches the target off: the fill stops at once. The bottle's release
    // switches the head off instead, so it pours on while it slides home over the layer.
    bool liftStops;
};

// The oil appears twice because it is reached from either scene, with the tray left at a different
// x. Dryer and comb work on the head, scissors on the hair ends, and the bottle on its layer.
const std::vector<FillCase> kFillStages = {
    {"level1", "dryerBlink", kTrayAtDryer, dryerOf, headOf, "oilBlink", true},
    {"level2", "scissorBlink", kTrayAtScissors, scissorOf, hairCutOf, "combBlink", true},
    {"level2", "combBlink", kTrayAtScissors, combOf, headOf, "oilBlink", true},
    {"level1", "oilBlink", kTrayAtDryer, oilOf, oilLayerOf, "handIndiOil", false},
    {"level2", "oilBlink", kTrayAtScissors, oilOf, oilLayerOf, "handIndiOil", false},
};

// The tests that loop over cases open a separate local level for each one, so no fill, counter or
// running routine carries over. The last two tests play on the inherited level.
class Drying : public ::testing::Test, public test::HairCareLevel {};

// Each row is played without a break, and rows with `liftStops` again with a lift after 100 steps.
// Both ways must take the same 255 steps, so a lift neither loses nor adds progress.
TEST_F(Drying, EachFillStageCompletesOnItsTwoHundredFiftyFifthContactStep) {
    for (const FillCase& c : kFillStages) {
        for (int liftAt : {0, 100}) {
            // The bottle's fill may still grow after the release, so the check that lifting keeps
            // the fill cannot apply to it.
            if (liftAt && !c.liftStops) continue;
            test::HairCareLevel f;
            f.openCare(c.scene);
            game::level3& l = f.level();
            f.prompt(c.prompt, c.trayX);
            Node& tool = f.take(c.tool(l));
            Vec3 target = c.target(l)->position();
            auto done = [&] { return f.stopped(c.tool(l)); };
            int steps = 0;
            if (liftAt) {
                steps = f.rub(target, liftAt);
                ASSERT_FALSE(done()) << c.prompt;
                // The release reaches the tool after that frame's physics step.
                float before = l.fillValue;
                f.play.release(target);
                f.play.frames();
                // Adds 1 if the release frame still changed the fill. With 100 steps before the
                // lift that makes 101, and the second pass must then supply 154.
                steps += l.fillValue != before;
                float kept = l.fillValue;
                // Besides showing that the fill holds, the wait lets the tool slide home: 40
                // frames at 0.3 units cover 12 units. A tool caught while sliding takes the catch
                // point as its new home, and the final position check would fail.
                f.play.frames(40);
                EXPECT_EQ(l.fillValue, kept) << c.prompt << ": lifting keeps the fill";
                EXPECT_EQ(f.bar(), kept);
                f.play.press(tool.position());
                f.play.frames();
            }
            // The limit of 1000 is out of reach on purpose: the loop ends at the completing call,
            // which resets the fill to 0 and is itself counted.
            steps += f.rub(target, 1000);
            EXPECT_TRUE(done()) << c.prompt << " did not complete";
            EXPECT_EQ(steps, 255) << c.prompt << (liftAt ? " with a lift" : "");
            EXPECT_FALSE(f.barShown());
            EXPECT_EQ(l.fillValue, 0);
            EXPECT_FALSE(tool.get<engine::BoxTrigger>()->enabled());
            EXPECT_FALSE(tool.get<game::ScaleHelper2>()->enabled());
            f.play.release(target);
            f.play.seconds(0.5f);
            EXPECT_EQ(tool.localPosition(), (Vec3{0, 0, 0})) << c.prompt << ": sent home";
            // Exactly one, so a completion that started the next prompt twice would fail as well.
            EXPECT_EQ(f.running(c.next), 1u) << c.prompt << " leads to " << c.next;
        }
    }
}

// Checks the dryer's effects and its three ways on: to the oil, to the scissors, or to neither
// when `afterDryer` is emptied before the stage is played.
TEST_F(Drying, TheDryerFadesTheWaterAndLeadsOnByPlan) {
    struct Case {
        const char* scene;
        const char* next;  // null: the plan ends the chain after the dryer
    };
    for (Case c : std::vector<Case>{{"level1", "oilBlink"}, {"level2", "scissorBlink"}, {"level1", nullptr}}) {
        test::HairCareLevel f;
        f.openCare(c.scene);
        game::level3& l = f.level();
        if (!c.next) l.spaPlan.afterDryer.clear();
        // No tray position is given, so the tray starts at 0 and has to slide to -6.55. The dryer
        // must not pulse on the way, and `take` then waits for the pulse.
        f.prompt("dryerBlink");
        f.play.seconds(2);
        EXPECT_GT(l.group1->localPosition().x, kTrayAtDryer) << "the tray is still sliding in";
        EXPECT_EQ(test::pulsingTool(f.world), nullptr);
        f.take(l.dryer);
        EXPECT_EQ(l.group1->localPosition().x, kTrayAtDryer);
        f.rub(l.headCollider->position(), 20);
        EXPECT_NEAR(f.alpha(*l.waterDrops), 1 - f.bar(), 1e-6f);
        EXPECT_TRUE(l.dryerSound->playing());
        f.rub(l.headCollider->position(), 1000);
        ASSERT_TRUE(f.stopped(l.dryer));
        EXPECT_EQ(f.alpha(*l.waterDrops), 0);
        EXPECT_FALSE(l.eyeBlink2->active());
        EXPECT_FALSE(l.headCollider->get<engine::BoxTrigger>()->enabled());
        f.play.seconds(0.1f);
        // Both stages are counted in every case, so a wrong successor is caught as well as a
        // missing one: level2 expects 0 for the oil and 1 for the scissors, and the emptied plan
        // expects 0 for both.
        for (const char* stage : {"oilBlink", "scissorBlink"})
            EXPECT_EQ(f.running(stage), c.next && std::string(c.next) == stage ? 1u : 0u) << c.scene << " " << stage;
    }
}

TEST_F(Drying, TheDryersAirShowsAndSpinsOnEveryCall) {
    for (bool level2 : {false, true}) {
        test::HairCareLevel f;
        f.openCare(level2 ? "level2" : "level1");
        game::level3& l = f.level();
        // True only when all the air nodes are active, so a false result means that at least one
        // is hidden, not necessarily both.
        auto shown = [&] {
            for (const engine::NodeRef& air : l.hairDryer)
                if (!air->active()) return false;
            return true;
        };
        auto spinning = [&] {
            for (const engine::NodeRef& air : l.hairDryer)
                if (!air->get<game::RotateHelper>()->enabled()) return false;
            return true;
        };
        // With an empty list both lambdas would return true without looking at anything, and
        // `hairDryer[0]` below would not exist.
        ASSERT_EQ(l.hairDryer.size(), 2u);
        EXPECT_FALSE(shown());
        f.prompt("dryerBlink", kTrayAtDryer);
        Node& dryer = f.take(l.dryer);
        Vec3 head = l.headCollider->position();
        f.rub(head, 10);
        EXPECT_TRUE(shown() && spinning());
        float turn = l.hairDryer[0]->localRotation().z;
        f.play.frames(5);
        EXPECT_NE(l.hairDryer[0]->localRotation().z, turn) << "the air turns";

        f.play.release(head);
        f.play.frames();
        EXPECT_FALSE(shown()) << "the release hides the air";
        EXPECT_FALSE(spinning());
        EXPECT_TRUE(l.eyeBlink2->active()) << "her eyes stay closed between passes";

        f.play.seconds(0.5f);
        f.play.press(dryer.position());
        f.play.frames();
        // A single call has to be enough. Air switched on only by the stage's first call would
        // pass the earlier check and fail here, after the release has hidden it.
        f.rub(head, 1);
        EXPECT_TRUE(shown() && spinning()) << "the next call shows and spins them again";

        f.rub(head, 1000);
        ASSERT_TRUE(f.stopped(l.dryer));
        EXPECT_EQ(shown(), level2) << "level1 puts the air away, level2 leaves it in view";
        EXPECT_FALSE(spinning());
        turn = l.hairDryer[0]->localRotation().z;
        f.play.frames(10);
        EXPECT_EQ(l.hairDryer[0]->localRotation().z, turn) << "and still";
    }
}

// Follows the blade through one short pass, a release and a second pass to completion, comparing
// its turn with the open rest at -20 degrees.
TEST_F(Drying, TheBladeSnipsFromTheCallThatStartsItsSoundAndRestsOpen) {
    openCare("level2");
    game::level3& l = level();
    Node& blade = l.scissor->child(1);
    auto* snip = blade.get<game::RotateHelper>();
    EXPECT_EQ(blade.localRotation().z, -20);
    prompt("scissorBlink", kTrayAtScissors);
    take(l.scissor);
    EXPECT_FALSE(snip->enabled()) << "pressing alone does not snip";
    Vec3 ends = l.hairCut->position();
    EXPECT_EQ(rub(ends, 1), 1);
    EXPECT_TRUE(l.scissorSound->playing());
    EXPECT_TRUE(snip->enabled()) << "the first call starts the sound and the blade";
    EXPECT_TRUE(l.eyeBlink2->active());
    // The helper needs some frames to turn the blade. The finger stays on the hair meanwhile, so
    // the fill may go on growing, and the fades are compared with the bar as it is now.
    play.frames(4);
    EXPECT_NE(blade.localRotation().z, -20) << "snipping";
    EXPECT_NEAR(alpha(*l.hairCut), 1 - bar(), 1e-6f);
    // `alpha` reads a node's own sprite, so the strands are checked one by one besides their
    // parent.
    for (Node* strand : l.hairCut->children()) EXPECT_NEAR(alpha(*strand), 1 - bar(), 1e-6f);

    play.release(ends);
    play.frames();
    EXPECT_FALSE(snip->enabled());
    EXPECT_EQ(blade.localRotation().z, -20) << "a release rests the blade open";

    play.seconds(0.5f);
    take(l.scissor);
    rub(ends, 1000);
    ASSERT_TRUE(stopped(l.scissor));
    // The counter spans both passes, including steps made during the plain frame waits that no
    // `rub` counted. The release in between must not reset it.
    EXPECT_EQ(l.MaskCounter, 255) << "every contact step counted";
    EXPECT_FALSE(snip->enabled());
    // Ten more frames show that the blade stays at rest, not just that it passed through -20 when
    // the stage ended.
    play.frames(10);
    EXPECT_EQ(blade.localRotation().z, -20) << "at completion it stops at -20 degrees";
    EXPECT_EQ(alpha(*l.hairCut), 0);
    for (Node* strand : l.hairCut->children()) EXPECT_EQ(alpha(*strand), 0);
    EXPECT_FALSE(l.hairCut->get<engine::BoxTrigger>()->enabled());
    EXPECT_FALSE(l.eyeBlink2->active());
}

// The highlight keeps the comb's parent throughout and only its local position changes: 0 while
// the comb is armed, 100 units down once it is done.
TEST_F(Drying, AfterTheCombTheRaysRestBelowTheTray) {
    openCare("level2");
    game::level3& l = level();
    prompt("combBlink", kTrayAtScissors);
    Node& comb = take(l.comb);
    EXPECT_EQ(l.rays->parent(), comb.parent());
    EXPECT_EQ(l.rays->localPosition(), (Vec3{0, 0, 0})) << "armed: the highlight behind the comb";
    // 60 of the 255 steps leave the tangles partly faded, so the comparison with the bar is made
    // at a value between its ends.
    rub(l.headCollider->position(), 60);
    for (const engine::NodeRef& tangle : l.hairComb) EXPECT_NEAR(alpha(*tangle), 1 - bar(), 1e-6f);
    EXPECT_TRUE(l.hairParticle->playing());
    rub(l.headCollider->position(), 1000);
    ASSERT_TRUE(stopped(l.comb));
    for (const engine::NodeRef& tangle : l.hairComb) EXPECT_EQ(alpha(*tangle), 0);
    EXPECT_FALSE(l.hairParticle->playing());
    EXPECT_EQ(l.rays->parent(), comb.parent());
    EXPECT_EQ(l.rays->localPosition(), (Vec3{0, -100, 0}));
    play.release(comb.position());
    // The highlight is checked only once the oil pulses, since until its prompt arms it the rays
    // may still rest below.
    EXPECT_TRUE(test::playUntil(play, [&] { return test::pulsingTool(world) == l.oil.get(); }, 1.2f));
    EXPECT_EQ(l.rays->localPosition(), (Vec3{0, 0, 0})) << "the oil's prompt takes the highlight back";
}

}  // namespace

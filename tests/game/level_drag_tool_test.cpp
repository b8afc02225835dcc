// The tool component through the pointer: a press prepares the tool (its table row), a
// drag makes it follow the finger, a release lets it slide home by 0.3 units a frame;
// `isStop` and the names that never move or never return; the wag of a tray tool pressed
// before its turn; contacts matching no row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/common/stage_steps.h"
#include "level_fixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// The fixture is a base class as well, so a plain test uses `world`, `play` and `level()` directly
// and gets a fresh world from gtest. A test that loops over cases builds its own `LevelFixture f`
// for each case instead, because one world would carry the state of the last case into the next;
// there the inherited fixture stays unopened.
class DragTool : public ::testing::Test, public test::LevelFixture {
protected:
    // A fixture with one armed tool named `name` at the fixture's home.
    Node& armed(const std::string& name, const std::string& contact = "") {
        open("fixture", [name, contact](engine::World& w, game::level3&) {
            Node& t = tool(w, name, contact);
            // The grab area and the pulse are switched on by hand here, in place of the stage
            // prompt that arms a tool in play. The pulse matters for the tests that check whether
            // a drag or a press switches it off.
            t.get<engine::BoxTrigger>()->setEnabled(true);
            t.get<game::ScaleHelper2>()->setEnabled(true);
        });
        play.frames(2);
        return *world.findByName(name);
    }
    game::level3DragTool& component(Node& n) { return *n.get<game::level3DragTool>(); }
};

TEST_F(DragTool, AReleasedToolSlidesHomeInDistanceOverPointThreeFrames) {
    // The distances give different roundings: 0.2 is less than one step of 0.3 and takes 1 frame,
    // 0.45 takes 2, 1.0 takes 4, 2.95 takes 10 and 4.1 takes 14.
    for (float distance : {0.2f, 0.45f, 1.0f, 2.95f, 4.1f}) {
        test::LevelFixture f;
        f.open("fixture", [](engine::World& w, game::level3&) {
            tool(w, "soap", "soapCollider").get<engine::BoxTrigger>()->setEnabled(true);
        });
        f.play.frames(2);
        Node& soap = *f.world.findByName("soap");
        // (0.6, 0.8) has length 1, so the offset is exactly `distance` long, and the slide is
        // tested on a diagonal and not along one axis.
        Vec3 away = test::kToolHome + Vec3{distance * 0.6f, distance * 0.8f, 0};
        // The last argument leaves the finger down, so the test can check that the tool reached
        // `away` and then make the release itself, right before the count starts.
        test::dragThrough(f.play, test::kToolHome, {away}, 3, false);
        ASSERT_NEAR((soap.position() - away).length(), 0, 1e-4f);
        f.play.release(away);
        // The release frame moves it too: it is the first of the count.
        int frames = 0;
        // `isDone` stays true while the tool slides home. It is read only after a frame has run,
        // because the release takes effect in that frame; the cap of 100 ends the loop if the tool
        // never arrives.
        do {
            f.play.frames();
            ++frames;
        } while (soap.get<game::level3DragTool>()->isDone && frames < 100);
        // The small 1e-4 keeps float error from pushing a quotient that should be whole up to the
        // next frame. For 4.1 the quotient is 13.67, so 14 frames are expected.
        EXPECT_EQ(frames, int(std::ceil(distance / 0.3f - 1e-4f))) << "distance " << distance;
        // The comparison is exact: the last step is shorter than 0.3 and has to land on the home,
        // neither short of it nor past it.
        EXPECT_EQ(soap.position(), test::kToolHome);
    }
}

TEST_F(DragTool, CaughtWhileSlidingTheCatchPointIsItsNewHome) {
    Node& soap = armed("soap", "soapCollider");
    Vec3 away = test::kToolHome + Vec3{3, 0, 0};
    test::dragThrough(play, test::kToolHome, {away});
    // Three units take ten frames to slide, so after three the tool is still on its way. The two
    // assertions below make sure of that, since a tool already at home or still at `away` would
    // prove nothing about the catch.
    play.frames(3);
    Vec3 caught = soap.position();
    ASSERT_NE(caught, test::kToolHome);
    ASSERT_NE(caught, away);
    // The second press lands on the tool's place in mid-slide. The way back from 2 units up takes
    // 7 frames, so the 20 below leave it at rest, and it has to rest at `caught` and not at the
    // first home.
    test::dragThrough(play, caught, {caught + Vec3{0, 2, 0}});
    play.frames(20);
    EXPECT_EQ(soap.position(), caught);
}

// What a child sees when she picks up each spa tool and lets go of it: the hand
// indicator over the place the tool works on, the part that counts switched on, the tool
// held larger; then all of it undone, the tool at its resting size and pulsing again.
TEST_F(DragTool, PressAndReleaseOfEverySpaTool) {
    struct Case {
        const char* name;
        const char* contact;  // the tool's own contact collider; "" when it works on `target`
        Vec3 held, rest;      // scale while held, and after the release
        size_t child = 0;     // where the contact collider is
        const char* target = "headCollider";  // what the press switches on when contact is ""
        float up = 0.6f;                      // how far above the head the indicator is
        bool placed = true;                   // false: the indicator plays its own gesture
        const char* handAt = "headCollider";  // what the hand indicator points at
    };
    const Vec3 one{1, 1, 1}, big{1.1f, 1.1f, 1.1f};
    for (Case c : std::vector<Case>{{"soap", "soapCollider", big, one},
                                    {"shower2", "showerCollider2", {1.1f, 1.1f, 1}, one},
                                    {"brushM", "brushMCollider", big, one},
                                    {"sponge", "spongeCollider", one, one},
                                    {"towel", "", one, one},
                                    {"shampoo", "shampooCollider", big, {0.47f, 0.47f, 0.47f}, 1},
                                    {"dryer", "", big, one},
                                    {"comb", "", big, one},
                                    {"oil", "", big, one, 0, "oilLayer"},
                                    {"scissor", "", big, one, 0, "hairCut", 2.0f},
                                    {"strip", "", {1.2f, 1.2f, 1.2f}, one, 0, "blackHeads", 0.6f, true,
                                     "blackHeads"},
                                    {"twizer", "twizerCollider", {0.7f, 0.7f, 0.7f}, {0.6f, 0.6f, 0.6f}, 0,
                                     "headCollider", 0, false}}) {
        SCOPED_TRACE(c.name);
        test::LevelFixture f;
        f.open("fixture", [c](engine::World& w, game::level3& l) {
            bool bottle = std::string(c.name) == "shampoo";
            Node& t = tool(w, c.name, bottle ? "" : c.contact);
            t.get<engine::BoxTrigger>()->setEnabled(true);
            if (bottle) {  // drops on child 0, the contact collider on child 1, the squeeze on child 2
                w.createNode("pour", &t).add<engine::Particles>();
                content::addContactCollider(w, t, c.contact, {0.9f, 0.9f});
                w.createNode("squeeze", &t).add<engine::Animation>();
            }
            if (std::string(c.name) == "towel") {
                auto& inUse = w.createNode("inUse", &t).add<engine::Sprite>();
                inUse.setEnabled(false);
            }
            if (std::string(c.target) != "headCollider") {
                Node& target = w.createNode(c.target);
                target.setLocalPosition({1, 1, 0});
                target.add<engine::BoxTrigger>().setEnabled(false);
                const std::string name = c.target;
                (name == "hairCut" ? l.hairCut : name == "oilLayer" ? l.oilLayer : l.blackHeads) = target;
            }
        });
        f.play.frames(2);
        Node& t = *f.world.findByName(c.name);
        Node& target = *f.world.findByName(c.target);
        Node& pointedAt = *f.world.findByName(c.handAt);
        auto collider = [&]() -> engine::BoxTrigger& {
            return *(std::string(c.contact).empty() ? target : t.child(c.child)).get<engine::BoxTrigger>();
        };
        f.play.press(test::kToolHome);
        f.play.frames();
        Node& hand = *f.level().handIndi;
        EXPECT_TRUE(hand.active());
        if (c.placed) {
            EXPECT_NEAR(hand.position().y, pointedAt.position().y + c.up, 1e-4f);
            EXPECT_NEAR(hand.rotation().z, -16, 1e-3f);
        }
        EXPECT_TRUE(collider().enabled());
        EXPECT_EQ(t.localScale(), c.held);
        EXPECT_FALSE(t.get<game::ScaleHelper2>()->enabled());
        EXPECT_TRUE(f.level().clickSound->playing());

        f.play.release(test::kToolHome);
        f.play.frames();
        EXPECT_FALSE(hand.active());
        EXPECT_FALSE(collider().enabled());
        EXPECT_EQ(t.localScale(), c.rest);
        EXPECT_TRUE(t.get<game::ScaleHelper2>()->enabled()) << "the pulse is back";
    }
}

TEST_F(DragTool, TheTowelInUseReplacesTheFoldedOne) {
    open("fixture", [](engine::World& w, game::level3&) {
        Node& t = tool(w, "towel", "");
        t.get<engine::BoxTrigger>()->setEnabled(true);
        w.createNode("inUse", &t).add<engine::Sprite>().setEnabled(false);
    });
    play.frames(2);
    Node& towel = *world.findByName("towel");
    // The fixture starts with `eyeBlink2` inactive. It is switched on here so that the last check
    // can tell that the release switched it off.
    level().eyeBlink2->setActive(true);
    play.press(test::kToolHome);
    play.frames();
    EXPECT_FALSE(towel.get<engine::Sprite>()->enabled());
    EXPECT_TRUE(towel.child(0).get<engine::Sprite>()->enabled());
    play.release(test::kToolHome);
    play.frames();
    EXPECT_TRUE(towel.get<engine::Sprite>()->enabled());
    EXPECT_FALSE(towel.child(0).get<engine::Sprite>()->enabled());
    EXPECT_FALSE(level().eyeBlink2->active()) << "her eyes open again";
}

TEST_F(DragTool, AStoppedToolClicksButNeitherMovesNorReactsToRelease) {
    Node& soap = armed("soap", "soapCollider");
    component(soap).isStop = true;
    // The finger stays down after the drag, so the effects of the press can be checked before a
    // release could undo them.
    test::dragThrough(play, test::kToolHome, {test::kToolHome + Vec3{2, 3, 0}}, 3, false);
    EXPECT_TRUE(level().clickSound->playing());
    EXPECT_TRUE(level().handIndi->active()) << "the press reaction still runs";
    EXPECT_TRUE(soap.child(0).get<engine::BoxTrigger>()->enabled());
    EXPECT_EQ(soap.position(), test::kToolHome);
    // For a tool that is not stopped, this release would hide the hand and switch the collider
    // off. Here both stay as the press left them, and `isDone` stays false because no slide
    // begins.
    play.release(test::kToolHome + Vec3{2, 3, 0});
    play.frames(5);
    EXPECT_TRUE(level().handIndi->active()) << "no release reaction";
    EXPECT_TRUE(soap.child(0).get<engine::BoxTrigger>()->enabled());
    EXPECT_FALSE(component(soap).isDone);
}

// What frames of a wag show: the largest swing away from the rest turn, and whether the
// tool ever left its place.
struct Seen {
    float swing = 0;
    bool moved = false;
};

// A soap waiting in the tray at a turn of 25 degrees: its grab area takes presses, but it
// is stopped and its pulse is off, as before its turn.
class Wag : public ::testing::Test, public test::LevelFixture {
protected:
    // The rest turn is not zero, so a wag that ended at zero instead of at the tool's own turn
    // would fail the checks.
    static constexpr Vec3 kRest{0, 0, 25};
    static constexpr Vec3 kFinger{test::kToolHome.x + 2, test::kToolHome.y + 3, 0};

    Node& waiting() {
        open("fixture", [](engine::World& w, game::level3&) {
            Node& t = tool(w, "soap", "soapCollider");
            t.setLocalRotation(kRest);
            t.get<engine::BoxTrigger>()->setEnabled(true);
            // Only the grab area is switched on; the pulse is left alone. A stopped tool whose
            // pulse component is present but disabled is the state in which a press wags.
            t.get<game::level3DragTool>()->isStop = true;
        });
        play.frames(2);
        return *world.findByName("soap");
    }
    // Plays `n` frames, adding what they show to `seen`.
    Seen watch(Node& tool, int n, Seen seen = {}) {
        // `seen` comes in by value and goes back out, so a test can chain calls and keep the
        // largest swing over several phases. `moved` stays true once set, even if the tool is home
        // again by the last frame.
        for (int i = 0; i < n; ++i) {
            play.frames();
            seen.swing = std::max(seen.swing, std::abs(tool.localRotation().z - kRest.z));
            seen.moved = seen.moved || tool.position() != test::kToolHome;
        }
        return seen;
    }
};

TEST_F(Wag, AToolPressedBeforeItsTurnWagsInPlaceAndStillRunsItsRow) {
    Node& soap = waiting();
    play.press(test::kToolHome);
    play.moveTo(kFinger);
    Seen seen = watch(soap, 6);
    EXPECT_TRUE(level().clickSound->playing());
    EXPECT_TRUE(level().handIndi->active()) << "the press row still shows the hand";
    EXPECT_TRUE(soap.child(0).get<engine::BoxTrigger>()->enabled()) << "and switches its collider on";
    play.release(kFinger);
    seen = watch(soap, 60, seen);
    // The lower bound shows that a wag took place at all; without it a tool that stood still would
    // pass every other check here.
    EXPECT_GT(seen.swing, 2.0f) << "it wags";
    EXPECT_LE(seen.swing, game::level3DragTool::kWagDegrees);
    EXPECT_FALSE(seen.moved) << "it never leaves its place";
    EXPECT_EQ(soap.localRotation(), kRest) << "and ends exactly at its rest turn";
}

TEST_F(Wag, PressesInQuickSuccessionNeverAddUp) {
    Node& soap = waiting();
    Seen seen;
    for (int press = 0; press < 6; ++press) {
        play.press(test::kToolHome);
        // The holds last 2, 3, 4, 2, 3 and 4 frames with one frame released between them, so each
        // new press comes before the last wag has settled. If a press took the current turn as its
        // rest, the swings would add up or the end turn would drift from 25.
        seen = watch(soap, 2 + press % 3, seen);
        play.release(test::kToolHome);
        seen = watch(soap, 1, seen);
    }
    seen = watch(soap, 60, seen);
    EXPECT_LE(seen.swing, game::level3DragTool::kWagDegrees);
    EXPECT_FALSE(seen.moved);
    EXPECT_EQ(soap.localRotation(), kRest);
}

TEST_F(Wag, AToolArmedDuringItsWagEndsAtRestAndIsDraggedAsUsual) {
    Node& soap = waiting();
    play.press(test::kToolHome);
    play.frames(3);
    play.release(test::kToolHome);
    play.frames();
    // This guards the rest of the test: if the wag were already over, arming the tool below would
    // not be arming it in mid-wag.
    ASSERT_NE(soap.localRotation(), kRest) << "mid-wag";
    game::stage::enableTool(soap);  // its prompt arms it
    play.frames(60);
    EXPECT_EQ(soap.localRotation(), kRest);
    // Pressed mid-wag once armed: back at rest at once, and it follows the finger.
    soap.get<game::level3DragTool>()->isStop = true;
    // With `isStop` set again and the pulse off, the tool is back in its waiting state, so the
    // next press starts a second wag to interrupt.
    soap.get<game::ScaleHelper2>()->setEnabled(false);
    play.press(test::kToolHome);
    play.frames(3);
    play.release(test::kToolHome);
    play.frames();
    game::stage::enableTool(soap);
    test::dragThrough(play, test::kToolHome, {kFinger}, 3, false);
    EXPECT_EQ(soap.localRotation(), kRest);
    EXPECT_NEAR((soap.position() - kFinger).length(), 0, 1e-4f);
}

TEST_F(DragTool, OnlyAStoppedTrayToolWaitingForItsTurnWags) {
    struct Case {
        const char* what;
        bool stopped, pulsing, hasPulse;
    };
    // Each row breaks the condition for a wag in one way: the first two tools are not stopped,
    // with the pulse on or off, and the third is stopped but has no pulse component at all.
    for (Case c : std::vector<Case>{{"armed", false, true, true},
                                    {"armed, its pulse already stopped", false, false, true},
                                    {"a pressable that is never dragged", true, false, false}}) {
        test::LevelFixture f;
        f.open("fixture", [c](engine::World& w, game::level3&) {
            Node& t = tool(w, "soap", "soapCollider");
            t.get<engine::BoxTrigger>()->setEnabled(true);
            t.get<game::ScaleHelper2>()->setEnabled(c.pulsing);
            t.get<game::level3DragTool>()->isStop = c.stopped;
            // The component is destroyed last, since the lines above still reach through it to set
            // its state.
            if (!c.hasPulse) w.destroy(*t.get<game::ScaleHelper2>());
        });
        f.play.frames(2);
        Node& soap = *f.world.findByName("soap");
        f.play.press(test::kToolHome);
        for (int i = 0; i < 30; ++i) {
            f.play.frames();
            // The turn is checked on every frame, because a single check at the end would miss a
            // wag that had already come back to rest.
            ASSERT_EQ(soap.localRotation(), Vec3{}) << c.what;
        }
    }
}

TEST_F(DragTool, DecPNeverReturns) {
    Node& piece = armed("decP");
    Vec3 dropped = test::kToolHome + Vec3{4, 5, 0};
    test::dragThrough(play, test::kToolHome, {dropped});
    // From an offset of (4, 5), about 6.4 units, a slide home would take 22 frames, so after 30 a
    // returning tool would be back.
    play.frames(30);
    EXPECT_EQ(piece.position(), dropped);
    EXPECT_FALSE(component(piece).isDone);
}

TEST_F(DragTool, OilLayerAndSteamerStayWhereTheyAreWhenDragged) {
    for (const char* name : {"oilLayer", "steamer"}) {
        test::LevelFixture f;
        f.open("fixture", [name](engine::World& w, game::level3&) {
            Node& t = tool(w, name, "");
            t.get<engine::BoxTrigger>()->setEnabled(true);
            // The pulse is switched on so that the last check means something: the drag does not
            // move these tools, but it still has to stop the pulse.
            t.get<game::ScaleHelper2>()->setEnabled(true);
        });
        f.play.frames(2);
        Node& t = *f.world.findByName(name);
        test::dragThrough(f.play, test::kToolHome, {test::kToolHome + Vec3{3, 4, 0}}, 3, false);
        EXPECT_EQ(t.position(), test::kToolHome) << name;
        EXPECT_FALSE(t.get<game::ScaleHelper2>()->enabled()) << name << ": dragging still stops its pulse";
    }
}

TEST_F(DragTool, AContactMatchingNoRowCallsNothing) {
    open("level5", [](engine::World& w, game::level3& l) {
        tool(w, "soap", "notACollider").get<engine::BoxTrigger>()->setEnabled(true);
        l.foam = layer(w, "foam", 3);
    });
    play.frames(2);
    // Child 1 of a layer holds its points. They are armed by hand, so the soap's collider meets a
    // live point and only its unknown name keeps the contact from counting.
    game::stage::armCoverageLayer(level().foam->child(1), false);
    level().handIndi->setActive(true);
    Vec3 point = level().foam->child(1).child(0).position();
    test::dragThrough(play, test::kToolHome, {point}, 3, false);
    level().handIndi->setActive(true);  // the press placed it; a contact would hide it now
    play.frames(4);
    EXPECT_TRUE(level().handIndi->active());
    EXPECT_EQ(level().MaskCounter, 0);
    EXPECT_TRUE(faults().empty());
}

}  // namespace

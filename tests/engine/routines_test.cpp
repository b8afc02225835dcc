// Timed routines: exact frame timing at 60 frames a second, start by name, several
// instances, and their end with the owner's object.
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/routines/routine_scheduler.h"

using engine::Routine;
using engine::World;

namespace {

// Each frame is given the same fixed step, so the expected frame numbers do not depend on real
// time.
constexpr float kFrame = 1.0f / 60.0f;

struct Counter {
    int value = 0;
    ~Counter() = default;
};

// The routines under test append the frame number to `resumedAt` after a suspension, which lets a
// test compare whole timelines.
class Waiter : public engine::Behaviour {
public:
    const char* typeName() const override { return "Waiter"; }
    std::vector<uint64_t> resumedAt;  // frame numbers
    int localsDestroyed = 0;

    // Lives among a routine's locals and counts its own destruction, so a test can see that a
    // suspended routine's frame was really destroyed, not just forgotten.
    struct Guard {
        int* count;
        ~Guard() { ++*count; }
    };

    Routine waitThenMark(float seconds) {
        Guard g{&localsDestroyed};
        co_await engine::wait(seconds);
        resumedAt.push_back(world().frame());
    }
    Routine everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await engine::nextFrame();
            resumedAt.push_back(world().frame());
        }
    }
    Routine switchOffOwner() {
        co_await engine::nextFrame();
        node().setActive(false);  // stops this very routine: it must finish the step safely
        resumedAt.push_back(world().frame());
        co_await engine::nextFrame();
        // 999 is far above the frame numbers these tests reach, so finding it would show that the
        // routine ran on after its owner was switched off.
        resumedAt.push_back(999);
    }
    Routine faulty() {
        // Suspending first makes the throw happen when a later frame resumes the routine, not
        // inside `startRoutine`.
        co_await engine::nextFrame();
        throw engine::SceneFault("no such child");
    }
    void routines(engine::RoutineTable& t) override {
        // The lambda makes a new routine on each call, which is what lets two instances of "tenth"
        // run at once.
        t.add("tenth", [this] { return waitThenMark(0.1f); });
    }
};

}  // namespace

TEST(Routines, WaitResumesInTheFirstFrameTheTimeHasPassed) {
    struct Case {
        float seconds;
        uint64_t framesLater;
    };
    // Waits round up to whole frames: 0.02 s is 1.2 frames and takes 2, and a wait of 0 still
    // resumes in the next frame.
    for (auto k : std::vector<Case>{{0.1f, 6}, {0.0f, 1}, {1.0f / 60.0f, 1}, {0.02f, 2}, {1.0f, 60}, {1.5f, 90}}) {
        World w;
        auto& r = w.createNode("r").add<Waiter>();
        w.runFrame(kFrame);
        uint64_t start = w.frame();
        r.startRoutine(r.waitThenMark(k.seconds));
        // 200 frames go well past the longest case (90), so a second resumption would be caught
        // too.
        for (int i = 0; i < 200; ++i) w.runFrame(kFrame);
        ASSERT_EQ(r.resumedAt.size(), 1u) << k.seconds;
        EXPECT_EQ(r.resumedAt[0] - start, k.framesLater) << k.seconds;
    }
}

TEST(Routines, NextFrameResumesEachFrame) {
    World w;
    auto& r = w.createNode("r").add<Waiter>();
    r.startRoutine(r.everyFrame(3));
    EXPECT_TRUE(r.resumedAt.empty());  // ran to its first suspension only
    for (int i = 0; i < 5; ++i) w.runFrame(kFrame);
    // Five frames ran but the loop asks for three, so frames 4 and 5 add no mark.
    EXPECT_EQ(r.resumedAt, (std::vector<uint64_t>{1, 2, 3}));
}

TEST(Routines, StartByNameAndTwoInstancesRunSideBySide) {
    World w;
    w.log().setEcho(false);
    auto& r = w.createNode("r").add<Waiter>();
    EXPECT_TRUE(r.startRoutine(std::string("tenth")));
    w.runFrame(kFrame);
    EXPECT_TRUE(r.startRoutine(std::string("tenth")));
    EXPECT_EQ(w.routines().count(&r, "tenth"), 2u);
    for (int i = 0; i < 10; ++i) w.runFrame(kFrame);
    // Each waits 6 frames from its own start: the first began before frame 1 and marks frame 6,
    // the second began after it and marks frame 7.
    EXPECT_EQ(r.resumedAt, (std::vector<uint64_t>{6, 7}));
    EXPECT_FALSE(r.startRoutine(std::string("nothing")));
    EXPECT_TRUE(w.log().contains("no routine named 'nothing'"));
}

TEST(Routines, EndWithTheirObject) {
    struct Case {
        const char* how;
        void (*end)(World&, engine::Node&);
    };
    for (auto k : std::vector<Case>{{"deactivated", [](World&, engine::Node& n) { n.setActive(false); }},
                                    {"parent deactivated", [](World&, engine::Node& n) { n.parent()->setActive(false); }},
                                    {"destroyed", [](World& w, engine::Node& n) { w.destroy(n); }}}) {
        World w;
        engine::Node& parent = w.createNode("p");
        engine::Node& n = w.createNode("r", &parent);
        auto& r = n.add<Waiter>();
        // Half a second is 30 frames, so the routine is still suspended when its owner is ended
        // after one frame.
        r.startRoutine(r.waitThenMark(0.5f));
        w.runFrame(kFrame);
        int destroyedBefore = r.localsDestroyed;
        std::vector<uint64_t>* marks = &r.resumedAt;
        k.end(w, n);
        w.runFrame(kFrame);
        EXPECT_EQ(w.routines().count(), 0u) << k.how;
        // `r` and `marks` refer to the component itself, so they are read just in the cases where
        // the node lives on.
        if (std::string(k.how) != "destroyed") {
            EXPECT_EQ(r.localsDestroyed, destroyedBefore + 1) << k.how;  // the frame was destroyed
            // Both nodes are switched on again, which covers either kind of deactivation.
            n.setActive(true);
            parent.setActive(true);
            // 60 frames are a full second, twice the wait, so a routine that came back with its
            // owner would have left a mark.
            for (int i = 0; i < 60; ++i) w.runFrame(kFrame);
            EXPECT_TRUE(marks->empty()) << k.how;
        }
    }
}

TEST(Routines, AnOwnerSwitchedOffFromInsideItsRoutineEndsItSafely) {
    World w;
    auto& r = w.createNode("r").add<Waiter>();
    r.startRoutine(r.switchOffOwner());
    for (int i = 0; i < 5; ++i) w.runFrame(kFrame);
    // The mark of frame 1 is made after `setActive(false)`: the running step is finished, and the
    // next suspension is the end.
    EXPECT_EQ(r.resumedAt, (std::vector<uint64_t>{1}));
    EXPECT_EQ(w.routines().count(), 0u);
}

TEST(Routines, AFaultEndsTheRoutineWithOneLine) {
    World w;
    w.log().setEcho(false);
    auto& r = w.createNode("r").add<Waiter>();
    // The name is passed along with the routine because "faulty" is not in the table; it appears
    // in the log line checked below.
    r.startRoutine(r.faulty(), "faulty");
    for (int i = 0; i < 3; ++i) w.runFrame(kFrame);
    EXPECT_EQ(w.routines().count(), 0u);
    auto lines = w.log().all();
    // Three frames ran, so one line also shows that the ended routine is not resumed and reported
    // again.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "scene fault: r Waiter.routine faulty: no such child");
}

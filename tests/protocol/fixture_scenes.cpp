#include "protocol/fixture_scenes.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_trigger.h"
#include "engine/platform/platform.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "game/motion/scale_helper2.h"
#include "protocol/face_care_fixture.h"

namespace test {

namespace {

// Every kind of field value, and counters of what reached it.
class FieldKinds : public engine::Behaviour {
public:
    bool flag = true;
    int count = 3;
    float speed = 0.25f;
    std::string label = "soap";
    engine::Vec3 offset{1, 2, 3};
    engine::Colour tint{1, 0.5f, 0.25f, 1};
    engine::NodeRef target;
    engine::NodeRef missing;
    engine::Ref<engine::Sprite> picture;
    std::vector<engine::NodeRef> points;
    std::vector<float> weights{0.5f, 1};
    int presses = 0, releases = 0, clicks = 0;
    std::string clickedWith;  // the UI's selection as each button's handler ran, "Go;Other;"
    bool raised = false;

    const char* typeName() const override { return "FieldKinds"; }
    void onPress() override { ++presses; }
    void onRelease() override { ++releases; }
    void fields(engine::FieldVisitor& v) override {
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("offset", offset);
        v("tint", tint);
        v("target", target);
        v.optional("missing", missing);
        v("picture", picture);
        v.optional("points", points);
        v("weights", weights);
        v("presses", presses);
        v("releases", releases);
        v("clicks", clicks);
        v("clickedWith", clickedWith);
        v("raised", raised);
        v("started", started());
    }
    void routines(engine::RoutineTable& t) override { t.add("raise", [this] { return raise(); }); }
    engine::Routine raise() {
        co_await engine::wait(0.1f);
        raised = true;
    }
};

// Returns the node so that the caller can chain its own script on. FixtureTool depends on the
// ScaleHelper2 added here: it fetches it and uses it unchecked.
engine::Node& pulsing(engine::Node& node) {
    auto& pulse = node.add<game::ScaleHelper2>();
    pulse.FinalScale = {1.1f, 1.1f, 1};
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.time = 0.5f;
    return node;
}

void showLevelUp(engine::World& w) {
    if (engine::Node* up = w.findByName("levelUp")) up->setActive(true);
}

// The tool: the press stops its pulse and arms the points not yet covered; it follows
// the finger held off-centre (up and to the right of it); the release takes it home,
// disarms the points and wakes the pulse again. Half way through, the stage takes it
// back from the finger (home, pulsing) as a stage does when it moves on, so the bot has
// to notice, let go, and press it again.
class FixtureTool : public engine::Behaviour {
public:
    engine::NodeRef points;
    // buildPlay positions the tool before adding the script, so this becomes {0, -6, 0}, the place
    // each takeBack returns to.
    engine::Vec3 home{};
    // Cleared by takeBack, so a finger still held down after the stage took the tool no longer
    // drags it along.
    bool following = false;
    const char* typeName() const override { return "FixtureTool"; }
    void fields(engine::FieldVisitor& v) override { v("points", points); }
    void onCreate() override { home = node().position(); }
    void onPress() override {
        following = true;
        node().get<game::ScaleHelper2>()->setEnabled(false);
        arm(true);
    }
    void onDrag() override {
        // The offset is 1.0 long, while the radii of tool and point add up to 0.7 (0.4 + 0.3). A
        // finger placed right on a point therefore misses it; to cover the point at (-3, 2) the
        // finger aims near (-3.6, 1.2).
        if (following) node().setPosition(world().pointer().worldPointer() + engine::Vec3{0.6f, 0.8f, 0});
    }
    // After a take-back in mid-drag the finger's release runs this a second time, which is
    // harmless because it sets the same state again.
    void onRelease() override { takeBack(); }
    void takeBack() {
        following = false;
        node().setPosition(home);
        arm(false);
        node().get<game::ScaleHelper2>()->setEnabled(true);
    }

private:
    // Defined after FixturePoint, whose members it uses; FixturePoint in turn needs this class
    // complete.
    void arm(bool on);
};

// A coverage point: its contact with the tool covers it, unless the scene is stuck.
class FixturePoint : public engine::Behaviour {
public:
    bool coverable = true;
    bool covered = false;
    const char* typeName() const override { return "FixturePoint"; }
    void onContactBegin(engine::Trigger& other) override {
        // The `covered` test keeps a repeated contact from running the counts below again.
        if (!coverable || covered || other.node().name() != "Tool") return;
        covered = true;
        node().get<engine::CircleTrigger>()->setEnabled(false);
        node().get<engine::Mask>()->setEnabled(true);
        // Counted afresh from the siblings, this point included since it is already marked. Each
        // child of the parent must carry a FixturePoint, as the result of get is used unchecked.
        size_t count = 0;
        for (engine::Node* p : node().parent()->children()) count += p->get<FixturePoint>()->covered ? 1 : 0;
        // Equality rather than "at least" makes the take-back happen at the third point only; the
        // fourth and fifth leave the tool with the finger.
        if (count == 3) other.node().get<FixtureTool>()->takeBack();
        if (count == node().parent()->childCount())
            if (engine::Node* done = world().findByName("DoneButton")) done->setActive(true);
    }
};

void FixtureTool::arm(bool on) {
    // Covered points stay off even when arming: the first press enables six triggers, the press
    // after the take-back the remaining three, and a press after all six none.
    for (engine::Node* p : points->children())
        p->get<engine::CircleTrigger>()->setEnabled(on && !p->get<FixturePoint>()->covered);
}

// A script that prints to stdout, as careless code (ours or a library's) might.
class Chatter : public engine::Behaviour {
public:
    const char* typeName() const override { return "Chatter"; }
    // One line goes through C stdio and one through the C++ stream, since they are separate routes
    // to stdout. Automation answers are read line by line, so either text mixed in with them would
    // be taken for an answer.
    void onStart() override {
        std::printf("chatter through printf\n");
        std::cout << "chatter through cout" << std::endl;
    }
};

void buildKinds(engine::World& w) {
    engine::Node& stage = w.createNode("Stage");
    stage.setTag("fixture");
    engine::Node& counter = w.createNode("Counter", &stage);
    counter.setLocalPosition({2, 3, 0});
    auto& sprite = counter.add<engine::Sprite>();
    sprite.picture = "soap";
    counter.add<engine::CircleTrigger>().radius = 1;
    auto& kinds = counter.add<FieldKinds>();
    engine::Node& row = w.createNode("Row", &stage);
    for (int i = 0; i < 3; ++i) w.createNode("dot", &row).setLocalPosition({float(i), -1, 0});
    kinds.target = row.child(1);
    kinds.picture = sprite;
    kinds.points = {engine::NodeRef(row.child(0)), engine::NodeRef()};

    engine::Ref<FieldKinds> ref(kinds);
    for (const char* name : {"Go", "Other"}) {
        engine::Node& go = w.createNode(name, &stage);
        go.setLocalPosition({name == std::string("Go") ? -2.f : 2.f, -3, 0});
        auto& button = go.add<engine::Button>();
        button.size = {2, 1};
        button.bind("FieldKinds.click()", [ref, &w] {
            ++ref->clicks;
            engine::Node* selected = w.pointer().selected();
            ref->clickedWith += (selected ? selected->name() : std::string("none")) + ";";
        });
    }

    if (!w.find("Keeper")) {
        engine::Node& keeper = w.createNode("Keeper");
        w.keepAcrossLoads(keeper);
    }
}

void buildPlay(engine::World& w, bool coverable) {
    engine::Node& points = w.createNode("Points");
    const engine::Vec3 spots[] = {{-3, 2, 0}, {-1, 3, 0}, {1, 2.5f, 0}, {3, 3, 0}, {2, 5, 0}, {-2, 5, 0}};
    for (engine::Vec3 at : spots) {
        engine::Node& p = w.createNode("point", &points);
        p.setTag("mask");
        p.setLocalPosition(at);
        auto& t = p.add<engine::CircleTrigger>();
        t.radius = 0.3f;
        // Off until the tool's press arms it, so a tool that was never pressed covers nothing.
        t.setEnabled(false);
        p.add<engine::Mask>().setEnabled(false);  // shows the foam where the point is covered
        p.add<FixturePoint>().coverable = coverable;
    }
    engine::Node& tool = w.createNode("Tool");
    tool.setLocalPosition({0, -6, 0});
    tool.add<engine::Sprite>().picture = "soap";
    tool.add<engine::CircleTrigger>().radius = 0.4f;
    tool.add<engine::Body>();
    // The pulse goes on before the script that switches it off and on.
    pulsing(tool).add<FixtureTool>().points = points;

    engine::Node& done = w.createNode("DoneButton");
    done.setLocalPosition({0, -8, 0});
    auto& button = done.add<engine::Button>();
    button.size = {3, 1.5f};
    button.bind("fixture.done()", [&w] { showLevelUp(w); });
    // Hidden until the sixth point is covered, which in the stuck variant never happens.
    done.setActive(false);
    w.createNode("levelUp").setActive(false);
}

// A star to tap: it arms nothing, and its release shows the level-up panel.
class FixtureMarker : public engine::Behaviour {
public:
    const char* typeName() const override { return "FixtureMarker"; }
    void onRelease() override { showLevelUp(world()); }
};

void buildMarker(engine::World& w) {
    engine::Node& star = w.createNode("Star");
    star.setLocalPosition({1, 1, 0});
    star.add<engine::CircleTrigger>().radius = 0.6f;
    pulsing(star).add<FixtureMarker>();
    w.createNode("levelUp").setActive(false);
}

// What the checker must find: an unset reference, an unset slot of a reference array,
// a script's own requirement (three children), and a fault in the first frame.
class NeedsThings : public engine::Behaviour {
public:
    engine::NodeRef handIndi;
    engine::NodeRef spare;
    std::vector<engine::NodeRef> tools;
    const char* typeName() const override { return "NeedsThings"; }
    void fields(engine::FieldVisitor& v) override {
        v("handIndi", handIndi);
        v.optional("spare", spare);
        v("tools", tools);
    }
    void checkScene(engine::SceneReport& report) override {
        if (node().childCount() != 3)
            report.fault(node(), "NeedsThings wants 3 children, it has " + std::to_string(node().childCount()));
    }
    // handIndi is still unset in buildFaulty's scene, so this use of it is the planted first-frame
    // fault.
    void onStart() override { handIndi->setActive(true); }
};

void buildFaulty(engine::World& w) {
    engine::Node& holder = w.createNode("Holder");
    w.createNode("a", &holder);
    w.createNode("b", &holder);
    auto& needs = holder.add<NeedsThings>();
    // The empty slot sits in the middle, so the checker has to name index 1 and carry on past a
    // slot that is set.
    needs.tools = {engine::NodeRef(holder.child(0)), engine::NodeRef(), engine::NodeRef(holder.child(1))};
}

// One button in the middle of the screen that does `action` when tapped.
void buildOneButton(engine::World& w, const char* name, std::function<void()> action) {
    // The name serves twice: "Leave" becomes the node to click and the binding "fixture.Leave()".
    // No position is set, which leaves the button at the origin.
    engine::Node& node = w.createNode(name);
    auto& button = node.add<engine::Button>();
    button.size = {4, 2};
    button.bind(std::string("fixture.") + name + "()", std::move(action));
}

}  // namespace

void registerFixtureScenes(engine::SceneRegistry& registry) {
    registry.add("fixtureKinds", buildKinds);
    registry.add("fixtureOther", [](engine::World& w) { w.createNode("Other").add<Chatter>(); });
    // Play and stuck share one builder and differ only in this flag, so the bot meets the same
    // layout in both.
    registry.add("fixturePlay", [](engine::World& w) { buildPlay(w, true); });
    registry.add("fixtureStuck", [](engine::World& w) { buildPlay(w, false); });
    registry.add("fixtureMarker", buildMarker);
    registry.add("fixtureFaulty", buildFaulty);
    registerFaceCareFixture(registry);
    registry.add("fixtureLeave", [](engine::World& w) { buildOneButton(w, "Leave", [&w] { w.platform().requestQuit(); }); });
    // Loading this scene is harmless, but the tap ends the whole process, so it should be tapped
    // only in a child process.
    registry.add("fixtureBreak", [](engine::World& w) { buildOneButton(w, "Break", [] { std::abort(); }); });
}

}  // namespace test

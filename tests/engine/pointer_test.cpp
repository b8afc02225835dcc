// The pointer, frame by frame: press goes to the front-most trigger (UI first), drag
// every held frame after the press, release to the pressed object wherever it is, and
// the UI's current selection.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/press_area.h"
#include "engine/ui/scroll_view.h"
#include "support/probe.h"

using engine::Node;
using engine::PointerPhase;
using engine::Vec3;
using engine::World;
using test::Journal;
using test::Probe;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void pointer(World& w, PointerPhase phase, float x, float y) {
    w.input().queuePointer(phase, w.camera().worldToScreen({x, y, 0}));
}

Node& pressable(World& w, Journal& j, const char* name, Vec3 at, int sortingOrder, float z = 0) {
    Node& n = w.createNode(name);
    n.setLocalPosition({at.x, at.y, z});
    n.add<engine::Sprite>().sortingOrder = sortingOrder;
    n.add<engine::BoxTrigger>().size = {2, 2};
    n.add<Probe>(j);
    return n;
}

}  // namespace

TEST(Pointer, PressDragRelease) {
    World w;
    Journal j;
    Node& back = pressable(w, j, "back", {0, 0, 0}, 1);
    Node& front = pressable(w, j, "front", {0.5f, 0, 0}, 5);
    w.runFrame(kFrame);
    j.clear();

    pointer(w, PointerPhase::Down, 0.2f, 0);
    w.runFrame(kFrame);
    EXPECT_EQ(j, (Journal{"front press"}));
    EXPECT_EQ(front.get<Probe>()->drags, 0);  // the press frame is not a drag frame

    for (int i = 0; i < 4; ++i) {
        pointer(w, PointerPhase::Move, 3 + float(i), 3);
        w.runFrame(kFrame);
    }
    w.runFrame(kFrame);  // held without moving still drags
    EXPECT_EQ(front.get<Probe>()->drags, 5);
    EXPECT_EQ(back.get<Probe>()->drags, 0);

    pointer(w, PointerPhase::Up, 8, 8);  // far from every trigger
    w.runFrame(kFrame);
    EXPECT_EQ(j, (Journal{"front press", "front release"}));
    w.runFrame(kFrame);
    EXPECT_EQ(front.get<Probe>()->drags, 5);
}

TEST(Pointer, FrontMostIsHighestSortingOrderThenNearestZ) {
    struct Case {
        int orderA, orderB;
        float zA, zB;
        const char* expected;
    };
    for (auto k : std::vector<Case>{{1, 2, 0, 0, "b"}, {3, 2, 0, 0, "a"}, {2, 2, -1, 0, "a"}, {2, 2, 0, -1, "b"},
                                    {2, 2, 0, 0, "b"}}) {
        World w;
        Journal j;
        pressable(w, j, "a", {0, 0, 0}, k.orderA, k.zA);
        pressable(w, j, "b", {0, 0, 0}, k.orderB, k.zB);
        w.runFrame(kFrame);
        j.clear();
        pointer(w, PointerPhase::Down, 0, 0);
        w.runFrame(kFrame);
        EXPECT_EQ(j, (Journal{std::string(k.expected) + " press"}));
    }
}

TEST(Pointer, DisabledOrInactiveTriggersAreNotPressed) {
    World w;
    Journal j;
    Node& n = pressable(w, j, "t", {0, 0, 0}, 0);
    w.runFrame(kFrame);
    j.clear();
    n.get<engine::BoxTrigger>()->setEnabled(false);
    pointer(w, PointerPhase::Down, 0, 0);
    pointer(w, PointerPhase::Up, 0, 0);
    w.runFrame(kFrame);
    EXPECT_TRUE(j.empty());
}

TEST(Pointer, ButtonsTakeThePressFirstAndBecomeTheSelection) {
    World w;
    Journal j;
    pressable(w, j, "under", {0, 0, 0}, 100);
    Node& bn = w.createNode("play");
    auto& button = bn.add<engine::Button>();
    button.size = {2, 1};
    int clicks = 0;
    button.bind("menu.play()", [&] { ++clicks; });
    w.runFrame(kFrame);
    j.clear();

    pointer(w, PointerPhase::Down, 0, 0);
    w.runFrame(kFrame);
    EXPECT_EQ(w.pointer().selected(), &bn);
    EXPECT_EQ(clicks, 0);
    pointer(w, PointerPhase::Up, 0.5f, 0.2f);
    w.runFrame(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(j.empty());

    // Released outside the button: no click, the selection stays.
    pointer(w, PointerPhase::Down, 0, 0);
    pointer(w, PointerPhase::Move, 4, 4);
    w.runFrame(kFrame);
    pointer(w, PointerPhase::Up, 4, 4);
    w.runFrame(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.pointer().selected(), &bn);
}

// An item in a scrolling grid that is picked up and dragged: a UI button whose object
// also carries a trigger and a behaviour. With the view's scrolling switched off the
// item's own press, drags and release arrive and the grid stays put; with it on, the
// same gesture scrolls the grid as well.
TEST(Pointer, UiElementsWithTriggersAndBehavioursGetTheGestureToo) {
    for (bool vertical : {false, true}) {
        World w;
        Journal j;
        Node& view = w.createNode("grid");
        auto& sv = view.add<engine::ScrollView>();
        sv.size = {4, 4};
        sv.contentHeight = 10;
        sv.vertical = vertical;
        Node& content = w.createNode("content", &view);
        sv.content = content.id();
        Node& item = w.createNode("item", &content);
        item.add<engine::Button>().size = {2, 2};
        item.add<engine::BoxTrigger>().size = {2, 2};
        item.add<Probe>(j);
        Node& plain = w.createNode("plain", &content);  // a UI button with a trigger but nothing to tell
        plain.setLocalPosition({0, -1.5f, 0});
        plain.add<engine::Button>().size = {1, 1};
        plain.add<engine::BoxTrigger>().size = {1, 1};
        pressable(w, j, "world", {0, 0.5f, 0}, 100);  // a world trigger under the grid: never pressed
        w.runFrame(kFrame);
        j.clear();

        pointer(w, PointerPhase::Down, 0, 0.5f);
        w.runFrame(kFrame);
        EXPECT_EQ(j, (Journal{"item press"}));
        EXPECT_EQ(w.pointer().selected(), &item);
        for (int i = 1; i <= 3; ++i) {
            pointer(w, PointerPhase::Move, 0, 0.5f + float(i));
            w.runFrame(kFrame);
        }
        pointer(w, PointerPhase::Up, 0, 3.5f);
        w.runFrame(kFrame);
        EXPECT_EQ(j, (Journal{"item press", "item release"}));
        EXPECT_EQ(item.get<Probe>()->drags, 3);
        EXPECT_EQ(content.localPosition().y != 0, vertical) << "vertical " << vertical;

        // A press on a UI element with nothing to tell stays with the UI alone.
        j.clear();
        pointer(w, PointerPhase::Down, 0, -1.5f);
        pointer(w, PointerPhase::Up, 0, -1.5f);
        w.runFrame(kFrame);
        EXPECT_TRUE(j.empty());
    }
}

// A press-only box: a press in it reaches the thin tool, but only while the tool's own
// trigger is on, and it never touches anything (a target beside the tool's trigger, well
// inside the press box, gets no contact).
TEST(Pointer, APressAreaTakesPressesWhileItsTriggerIsOnAndTouchesNothing) {
    World w;
    Journal j;
    Node& tool = pressable(w, j, "tool", {0, 0, 0}, 1);
    tool.get<engine::BoxTrigger>()->size = {0.4f, 0.4f};
    tool.add<engine::Body>().gravityScale = 0;
    tool.add<engine::PressArea>().size = {2, 2};
    Node& target = pressable(w, j, "target", {1.2f, 0, 0}, 0);
    target.get<engine::BoxTrigger>()->size = {1, 1};
    w.runFrame(kFrame);
    j.clear();

    struct Case {
        bool triggerOn;
        float x;
        Journal expected;
    };
    for (const Case& c : std::vector<Case>{{true, 0.8f, {"tool press", "tool release"}},
                                           {true, 0.1f, {"tool press", "tool release"}},
                                           {false, 0.8f, {"target press", "target release"}}}) {
        tool.get<engine::BoxTrigger>()->setEnabled(c.triggerOn);
        pointer(w, PointerPhase::Down, c.x, 0);
        w.runFrame(kFrame);
        pointer(w, PointerPhase::Up, c.x, 0);
        w.runFrame(kFrame);
        EXPECT_EQ(j, c.expected) << "trigger on " << c.triggerOn << ", at x " << c.x;
        j.clear();
    }
}

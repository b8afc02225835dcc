// Every cell, tab and tool a child presses in the five levels is at least a fingertip
// wide and high: 56 px on the 540 × 960 layout, 1.17 world units. Pressable means a UI
// button, or a trigger whose object carries the tool component or the dress-up item
// component; the dress-up proxy and the coverage points are touched by tools, not by a
// finger, and a tool's contact collider (a child of the tool) is never pressed. A
// press-only box counts with the trigger it belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/press_area.h"
#include "engine/ui/scroll_view.h"
#include "game/level/drag_tool.h"
#include "game/stages/styling/drag3.h"

namespace {

constexpr float kFingertip = 1.17f;

// The press area's width and height in world units, or nothing for an object a finger
// does not press.
std::optional<engine::Vec2> pressArea(engine::Node& n) {
    if (auto* button = n.get<engine::Button>()) {
        engine::Vec2 h = button->halfExtents();
        return engine::Vec2{2 * h.x, 2 * h.y};
    }
    auto* trigger = n.get<engine::Trigger>();
    if (!trigger || n.tag() == "mask") return std::nullopt;
    auto* drag3 = n.get<game::Drag3>();
    bool proxy = drag3 && !drag3->dragged;
    bool contactCollider = n.parent() && n.parent()->get<game::level3DragTool>();
    if ((!n.get<game::level3DragTool>() && !drag3) || proxy || contactCollider) return std::nullopt;
    engine::Vec3 s = n.lossyScale();
    engine::Vec2 area{};
    if (auto* box = dynamic_cast<engine::BoxTrigger*>(trigger))
        area = {std::fabs(box->size.x * s.x), std::fabs(box->size.y * s.y)};
    if (auto* circle = dynamic_cast<engine::CircleTrigger*>(trigger)) {
        float d = 2 * circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
        area = {d, d};
    }
    if (auto* press = n.get<engine::PressArea>()) {
        engine::Vec2 h = press->halfExtents();
        area = {std::max(area.x, 2 * h.x), std::max(area.y, 2 * h.y)};
    }
    return area;
}

// Loads each level in turn, as it opens, and hands it to `check`.
template <class Check>
void forEveryLevel(Check check) {
    app::Options options;
    options.dataDir = testing::TempDir() + "salon_press_areas";
    app::Game game(options);
    engine::World& w = game.world();
    w.log().setEcho(false);
    for (const char* scene : {"level1", "level2", "level3", "level4", "level5"}) {
        ASSERT_TRUE(w.loadSceneNow(scene));
        w.runFrame(1.0f / 60);
        check(w, scene);
    }
}

TEST(PressAreas, EveryPressableObjectOfEveryLevelFitsAFingertip) {
    forEveryLevel([](engine::World& w, const char* scene) {
        int pressables = 0;
        for (engine::Node* n : w.allNodes()) {
            std::optional<engine::Vec2> area = pressArea(*n);
            if (!area) continue;
            ++pressables;
            EXPECT_TRUE(area->x >= kFingertip && area->y >= kFingertip)
                << scene << ": " << n->path() << " is pressed in " << area->x << " × " << area->y << " units";
        }
        EXPECT_GT(pressables, 0) << scene;
    });
}

// Every cell of every item grid shows whole across its grid: the scroll view's viewport
// clips what lies outside it, and a card cut at its side reads as broken.
TEST(PressAreas, NoGridCellIsClippedAtEitherSide) {
    forEveryLevel([](engine::World& w, const char* scene) {
        for (engine::Node* n : w.allNodes()) {
            auto* grid = n->get<engine::ScrollView>();
            engine::Node* content = grid ? w.resolve(grid->content) : nullptr;
            if (!content) continue;
            float left = grid->centre().x - grid->halfExtents().x, right = grid->centre().x + grid->halfExtents().x;
            for (engine::Node* cell : content->children()) {
                auto* card = cell->get<engine::UiElement>();
                if (!card) continue;
                float x = card->centre().x, h = card->halfExtents().x;
                EXPECT_TRUE(x - h >= left - 1e-3f && x + h <= right + 1e-3f)
                    << scene << ": " << cell->path() << " spans x " << x - h << " to " << x + h
                    << " in a viewport from " << left << " to " << right;
            }
        }
    });
}

}  // namespace

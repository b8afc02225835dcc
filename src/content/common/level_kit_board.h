// The decoration board: a tab bar whose tabs (UI buttons named by grid number) each
// open one scrolling grid panel, the rings that mark the open tab and the chosen item,
// and the burst a pressed button plays. The nail board of the hand-spa level and the
// dress-up board share it; each says what its tabs show and what its panels hold.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace game {
class level3;
}

namespace content {

// A nail-stage handler of level3 bound to a button by a plain function, so the call is
// made on the controller itself.
using LevelHandler = void (*)(game::level3& level);
// Binds `call` to the button; `method` is what inspection shows ("level3.<method>()").
void bindLevel(engine::Button& button, game::level3& level, const char* method, LevelHandler call);

struct BoardPanel {
    std::string content;                // the content's name (the dress-up slot it fits)
    std::vector<std::string> items;     // item pictures, one button each
    const char* handler = nullptr;      // the items' handler on level3, or none yet
    LevelHandler bound = nullptr;
};

struct BoardDef {
    std::vector<std::string> tabs;      // tab icons, one per grid number
    std::vector<BoardPanel> panels;     // one per tab
    engine::Vec3 barAt;                 // gridPos1: where the tab bar rests in view
    engine::Vec3 panelAt;               // gridPos2: where the open panel rests
    float tabPitch = 1.35f;
};

// Builds the board and sets gridBtns, gridPos1, gridPos2, decGrids, circle1, circle2
// and clickEffect. The bar waits hidden out of view to the left, the panels closed out
// of view to the right.
void addDecorationBoard(engine::World& w, game::level3& level, const BoardDef& def);

}  // namespace content

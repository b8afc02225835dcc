// The item grids of the styling, nail-board, dress-up and make-up stages: a panel that
// is a scroll view, child 0 its viewport holding the content (child 0 of the viewport),
// whose children are the item buttons; child 1 the panel's scroll bar. Button k is
// named "k", shows the card as its own image and the item's picture on its child 0;
// `bind` binds each button's handler (the handlers read the UI selection).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace content {

struct ItemGrid {
    std::string name;
    engine::Vec3 at;                  // the panel's local position under its parent
    std::vector<std::string> items;   // the item pictures, one button each, in order
    std::function<void(engine::Button& button, int item)> bind = {};
    std::string pictureName = "item";  // the name of each button's child 0
    int columns = 3;
    engine::Vec2 size{10.6f, 5.8f};    // the panel
    engine::Vec2 cell{3.3f, 2.6f};     // one item's place
    engine::Vec2 card{2.6f, 2.3f};     // the button (its card picture)
    engine::Vec2 picture{1.7f, 1.7f};  // the item picture on the card
    std::string panelPicture = "panel";
    std::string cardPicture = "card";
    bool active = false;               // grids wait hidden until their stage shows them
};

// Builds the grid under `parent` (a root when null) and returns its scroll view.
engine::ScrollView& addItemGrid(engine::World& w, engine::Node* parent, const ItemGrid& grid);

}  // namespace content

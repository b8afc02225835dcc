/*
 * Lays out item pictures as rows of buttons inside a scrolling panel. It fits the column spacing
 * to the width left beside the scroll bar, places and binds the buttons row by row, then hands the
 * content and bar to the scroll view it returns.
 */
#include "content/common/item_grid.h"

#include <algorithm>

#include "content/common/ui_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace content {

namespace {
constexpr float kBarWidth = 0.35f;
constexpr float kMargin = 0.4f;  // between the panel's edge and its viewport
}  // namespace

engine::ScrollView& addItemGrid(engine::World& w, engine::Node* parent, const ItemGrid& grid) {
    engine::Node& panel = addImage(w, parent, grid.name, grid.panelPicture, grid.at, grid.size).node();
    auto& scroll = panel.add<engine::ScrollView>();
    scroll.size = {grid.size.x - 2 * kMargin, grid.size.y - 2 * kMargin};

    // The items sit in the band of the viewport left of the scroll bar, every card whole:
    // where the columns would not fit the band, they close up.
    engine::Node& viewport = w.createNode("viewport", &panel);
    // Half a bar's width to the left, so the band ends where the bar begins: x = 4.55 on the
    // default panel.
    viewport.setLocalPosition({-kBarWidth / 2, 0, 0});
    engine::Node& content = w.createNode(grid.contentName, &viewport);
    float band = scroll.size.x - kBarWidth;
    float pitch = grid.cell.x;
    // One column skips this, which would divide by zero. The default grid could spread to (9.45 -
    // 2.6) / 2 = 3.425, so it keeps 3.3.
    if (grid.columns > 1) pitch = std::min(pitch, (band - grid.card.x) / float(grid.columns - 1));
    // Rounds up so a part-filled last row can be scrolled to: 7 items in 3 columns give 9 / 3 = 3.
    int rows = (int(grid.items.size()) + grid.columns - 1) / grid.columns;
    float left = -pitch * float(grid.columns - 1) / 2;
    float top = scroll.size.y / 2 - grid.cell.y / 2;
    for (int k = 0; k < int(grid.items.size()); ++k) {
        engine::Vec3 place{left + float(k % grid.columns) * pitch, top - float(k / grid.columns) * grid.cell.y, 0};
        engine::Button& button = addButton(w, &content, std::to_string(k), grid.cardPicture, place, grid.card);
        addImage(w, &button.node(), grid.pictureName, grid.items[size_t(k)], {0, 0, 0}, grid.picture);
        if (grid.bind) grid.bind(button, k);
    }
    scroll.content = content.id();
    scroll.contentHeight = float(rows) * grid.cell.y;

    engine::Node& bar = w.createNode("scrollbar", &panel);
    bar.setLocalPosition({grid.size.x / 2 - kMargin - kBarWidth / 2, 0, 0});
    bar.add<engine::Scrollbar>().size = {kBarWidth, scroll.size.y};
    scroll.scrollbar = bar.id();
    panel.setActive(grid.active);
    return scroll;
}

}  // namespace content

// "level3": make-up and lenses, one item grid after another. The controller opens
// grid 0 and scrolls it once; the grids' items arrive with the make-up stages.
#include "content/common/level_kit.h"
#include "content/common/ui_parts.h"
#include "content/scenes/level_scenes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/stages/level3.h"

namespace content {

namespace {

// A scrolling grid: child 0 the view with its items, child 1 the scroll bar.
engine::Node& addItemGrid(engine::World& w, std::string name, engine::Vec3 at) {
    engine::Image& back = addImage(w, nullptr, std::move(name), "panel", at, {10.6f, 5.8f});
    engine::Node& grid = back.node();

    engine::Node& view = w.createNode("view", &grid);
    auto& scroll = view.add<engine::ScrollView>();
    scroll.size = {9.4f, 5.0f};
    engine::Node& items = w.createNode("items", &view);
    const char* pictures[] = {"lipstick", "kiss", "nail_polish", "sparkles", "gem", "flower", "ribbon", "crown"};
    for (int i = 0; i < 8; ++i) {
        float x = -3.3f + float(i % 3) * 3.3f, y = 1.3f - float(i / 3) * 2.6f;
        addImage(w, &items, "card" + std::to_string(i), "card", {x, y, 0}, {2.6f, 2.3f});
        addImage(w, &items, "item" + std::to_string(i), pictures[i], {x, y, 0}, {1.7f, 1.7f});
    }
    scroll.content = items.id();
    scroll.contentHeight = 7.8f;

    engine::Node& bar = w.createNode("scrollbar", &grid);
    bar.setLocalPosition({4.95f, 0, 0});
    bar.add<engine::Scrollbar>().size = {0.35f, 5.0f};
    scroll.scrollbar = bar.id();
    grid.setActive(false);
    return grid;
}

}  // namespace

void buildLevel3(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 3.4f, 0}, .girlScale = 1.6f, .headAt = {0, 4.6f, 0}, .headSize = {6.0f, 7.0f},
                      .nextLevel = "level4"};
    addLevelKit(w, layout, [&](LevelKit& kit) { kit.level.DecoGrid.push_back(addItemGrid(w, "grid0", {0, -6.6f, 0})); });
}

}  // namespace content

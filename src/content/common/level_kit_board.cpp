/*
 * Assembles a board of tabs and item panels and hands its pieces to the level controller, which
 * does the moving. Everything is built hidden, away from its resting place; the two marker nodes
 * record where the bar and the open panel belong. Tab and item presses both reach the controller
 * through bindLevel.
 */
#include "content/common/level_kit_board.h"

#include "content/common/item_grid.h"
#include "content/common/sorting_order.h"
#include "content/common/ui_parts.h"
#include "engine/effects/particles.h"
#include "game/stages/level3.h"

namespace content {

namespace {

constexpr engine::Vec2 kPanelSize{10.6f, 3.9f};
constexpr int kColumns = 5;
// Holds in full only between rows: addItemGrid closes the five columns up to (9.45 - 1.7) / 4 =
// 1.9375 to fit them beside the scroll bar.
constexpr float kItemPitch = 1.95f;
constexpr engine::Vec2 kItemSize{1.7f, 1.7f};

engine::Node& marker(engine::World& w, const char* name, engine::Vec3 at) {
    engine::Node& n = w.createNode(name);
    n.setLocalPosition(at);
    return n;
}

engine::Node& addPanel(engine::World& w, game::level3& level, const BoardPanel& def, int g, engine::Vec3 closed) {
    ItemGrid grid{.name = "grid" + std::to_string(g),
                  .at = closed,
                  .items = def.items,
                  .contentName = def.content,
                  .columns = kColumns,
                  .size = kPanelSize,
                  .cell = {kItemPitch, kItemPitch},
                  .card = kItemSize,
                  .picture = kItemSize * 0.72f};
    // addItemGrid runs this while it builds, once for each item, so the captured level need only
    // outlive that call. Without a bound handler the items are still built, but no handler is
    // bound here.
    if (def.bound)
        grid.bind = [&level, def](engine::Button& item, int) { bindLevel(item, level, def.handler, def.bound); };
    return addItemGrid(w, nullptr, grid).node();
}

}  // namespace

void bindLevel(engine::Button& button, game::level3& level, const char* method, LevelHandler call) {
    engine::Ref<game::level3> target(level);
    button.bind(std::string("level3.") + method + "()", [target, call] { call(*target); });
}

void addDecorationBoard(engine::World& w, game::level3& level, const BoardDef& def) {
    level.nailPlan.board = true;
    level.levelPlan.set({"gridPos2", "circle2", "clickEffect"});
    engine::Node& barAt = marker(w, "gridPos1", def.barAt);
    engine::Node& panelAt = marker(w, "gridPos2", def.panelAt);
    level.gridPos1 = barAt;
    level.gridPos2 = panelAt;

    float width = def.tabPitch * float(def.tabs.size()) + 0.3f;
    engine::Image& bar = addImage(w, nullptr, "gridBtns", "panel", def.barAt + engine::Vec3{-10, 0, 0},
                                  {width, def.tabPitch + 0.2f});
    for (size_t g = 0; g < def.tabs.size(); ++g) {
        // Centres the tabs on the bar: four at pitch 1.35 run from x = -2.025 to 2.025.
        float x = (float(g) - float(def.tabs.size() - 1) / 2) * def.tabPitch;
        engine::Button& tab = addButton(w, &bar.node(), std::to_string(g), "button_round", {x, 0, 0},
                                        {def.tabPitch - 0.15f, def.tabPitch - 0.15f});
        addImage(w, &tab.node(), "icon", def.tabs[g], {0, 0, 0}, engine::Vec2{def.tabPitch, def.tabPitch} * 0.6f);
        bindLevel(tab, level, "decgridIn1", [](game::level3& l) { l.decgridIn1(); });
    }
    bar.node().setActive(false);
    level.gridBtns = bar.node();

    engine::Vec3 closed = def.panelAt + engine::Vec3{20, 0, 0};
    // Pushed in tab order, so decGrids[g] is the panel of the tab named g.
    for (size_t g = 0; g < def.panels.size(); ++g) level.decGrids.push_back(addPanel(w, level, def.panels[g], int(g), closed));

    // The rings: circle1 is scaled to 0.06 under the tab it marks, so it is drawn big.
    float ring = (def.tabPitch - 0.15f) * 1.2f / (0.06f * 1.1f);
    // At the default pitch a tab is 1.2 wide and the ring 1.44 / 0.066 = 21.8, which shows about
    // 1.31 across at scale 0.06. A change to that scale must be made in the formula too.
    engine::Image& tabRing = addImage(w, nullptr, "circle1", "ring", {0, -20, 0}, {ring, ring});
    tabRing.node().setActive(false);
    level.circle1 = tabRing.node();
    // 1.87 wide, a little more than an item but less than the column spacing, so it stays clear of
    // the neighbours' middles.
    engine::Image& itemRing = addImage(w, nullptr, "circle2", "ring", {0, -20, 0}, kItemSize * 1.1f);
    itemRing.node().setActive(false);
    level.circle2 = itemRing.node();
    engine::Particles& click = addBurst(w, nullptr, "clickEffect", "sparkle", 10, 2.5f);
    click.sortingOrder = level_order::kBursts;
    level.clickEffect = click;
}

}  // namespace content

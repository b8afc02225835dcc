// "girlSelection": a beating portrait per girl of the table, buttons named by her number
// from "0"; the go button wakes up once a girl is chosen; home and the sound switch.
#include <algorithm>
#include <string>

#include "content/common/girl_figure.h"
#include "content/common/girls.h"
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "game/motion/heart_beat_animation_effect.h"
#include "game/motion/scale_helper2.h"
#include "game/shell/girl_selection.h"

namespace content {

namespace {

// The portraits fill the band between the title and the bottom row, two a row for up to
// four girls, three a row beyond, shrunk when the rows would not fit: every girl of the
// table is on screen, clear of the buttons, however many the table has.
constexpr engine::Vec2 kTileSize{4.6f, 5.5f};
constexpr engine::Vec2 kTileStep{5.1f, 5.7f};
constexpr float kBandTop = 5.55f, kBandBottom = -6.55f, kBandHalfWidth = 5.3f;

struct TileGrid {
    int columns, rows;
    float scale;
};
TileGrid tileGrid(int count) {
    TileGrid g{count <= 4 ? 2 : 3, 0, 1};
    g.rows = (count + g.columns - 1) / g.columns;
    float fitHigh = (kBandTop - kBandBottom) / (float(g.rows) * kTileStep.y);
    float fitWide = 2 * kBandHalfWidth / (float(g.columns) * kTileStep.x);
    g.scale = std::min({1.0f, fitHigh, fitWide});
    return g;
}
engine::Vec3 tilePosition(const TileGrid& g, int girl) {
    int column = girl % g.columns, row = girl / g.columns;
    float x = (float(column) - float(g.columns - 1) / 2) * kTileStep.x * g.scale;
    float y = kBandTop - (float(row) + 0.5f) * kTileStep.y * g.scale;
    return {x, y, 0};
}

}  // namespace

void buildGirlSelection(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& menu = w.createNode("girlSelection").add<game::girlSelection>();
    addMenuTitle(w, "Choose Your Girl");

    engine::Node& girls = w.createNode("Girls");
    const TileGrid grid = tileGrid(girlCount());
    for (int g = 0; g < girlCount(); ++g) {
        engine::Button& tile = addButton(w, &girls, std::to_string(g), "card", tilePosition(grid, g), kTileSize);
        tile.node().setLocalScale({grid.scale, grid.scale, 1});
        addGirlPortrait(w, &tile.node(), g, {0, 0.55f, 0}, 0.66f);
        addLabel(w, &tile.node(), "Name", girlLooks()[size_t(g)].name, {0, -1.95f, 0}, {4.2f, 0.8f}, 0.6f);
        auto& beat = tile.node().add<game::HeartBeatAnimationEffect>();
        beat.intensity = 1.06f;
        beat.animSpeed = 0.8f;
        beat.delay = 0.4f + 0.3f * float(g);  // the girls take turns
        bindHandler(tile, menu, "girlClick", &game::girlSelection::girlClick);
    }

    addSelectionFeedback(w, menu, "shell_ringTall", {5.3f, 6.2f});
    engine::Button& next =
        addSelectionFooter(w, menu, "HomeButton", "icon_home", "GoToMain", &game::girlSelection::GoToMain).next;
    // It wakes up, pulsing, once a girl is chosen.
    auto& pulse = next.node().add<game::ScaleHelper2>();
    pulse.FinalScale = {1.12f, 1.12f, 1};
    pulse.easeType = engine::Ease::InOutSine;
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.time = 0.5f;
    pulse.setEnabled(false);
    next.node().setActive(false);
    menu.Next = next.node();

    addSceneFrame(w, kMenuMusic);
    markMenu(w);
}

}  // namespace content

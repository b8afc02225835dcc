// "girlSelection": a beating portrait per girl, buttons named "0" to "3"; the go
// button wakes up once a girl is chosen; home and the sound switch.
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

// Two portraits a row, from the top.
constexpr engine::Vec2 kTileSize{4.6f, 5.5f};
engine::Vec3 tilePosition(int girl) { return {girl % 2 == 0 ? -2.55f : 2.55f, 2.7f - 5.7f * float(girl / 2), 0}; }

}  // namespace

void buildGirlSelection(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& menu = w.createNode("girlSelection").add<game::girlSelection>();
    addMenuTitle(w, "Choose Your Girl");

    engine::Node& girls = w.createNode("Girls");
    for (int g = 0; g < girlCount(); ++g) {
        engine::Button& tile = addButton(w, &girls, std::to_string(g), "card", tilePosition(g), kTileSize);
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
}

}  // namespace content

// "girlSelection": a beating portrait per girl, buttons named "0" to "3"; the go
// button wakes up once a girl is chosen; home and the sound switch.
#include <string>

#include "content/common/girl_figure.h"
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "game/motion/heart_beat_animation_effect.h"
#include "game/motion/scale_helper2.h"
#include "game/shell/girl_selection.h"

namespace content {

namespace {

const char* const kNames[kGirlCount] = {"Lily", "Mia", "Zara", "Ruby"};
const engine::Vec3 kTilePositions[kGirlCount] = {
    {-2.55f, 2.7f, 0}, {2.55f, 2.7f, 0}, {-2.55f, -3.0f, 0}, {2.55f, -3.0f, 0}};
constexpr engine::Vec2 kTileSize{4.6f, 5.5f};

}  // namespace

void buildGirlSelection(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& menu = w.createNode("girlSelection").add<game::girlSelection>();
    addMenuTitle(w, "Choose Your Girl");

    engine::Node& girls = w.createNode("Girls");
    for (int g = 0; g < kGirlCount; ++g) {
        engine::Button& tile = addButton(w, &girls, std::to_string(g), "card", kTilePositions[g], kTileSize);
        addGirlPortrait(w, &tile.node(), g, {0, 0.55f, 0}, 0.66f);
        addLabel(w, &tile.node(), "Name", kNames[g], {0, -2.15f, 0}, {4.2f, 0.8f}, 0.6f);
        auto& beat = tile.node().add<game::HeartBeatAnimationEffect>();
        beat.intensity = 1.06f;
        beat.animSpeed = 0.8f;
        beat.delay = 0.4f + 0.3f * float(g);  // the girls take turns
        bindHandler(tile, menu, "girlClick", &game::girlSelection::girlClick);
    }

    engine::Image& ring = addImage(w, nullptr, "circle2", "shell_ringTall", {0, 0, 0}, {5.3f, 6.2f});
    ring.node().setActive(false);
    menu.circle2 = ring.node();
    menu.clickEffect = addBurst(w, nullptr, "clickEffect", "heart", 16, 3.0f);
    menu.completion = addSound(w, nullptr, "CompletionSound", "complete");
    menu.FingerEffect = addFingerEffect(w, nullptr);

    engine::Button& home =
        addRoundButton(w, nullptr, "HomeButton", "button_round", "icon_home", {kMenuLeftX, kMenuBottomRow, 0});
    bindHandler(home, menu, "GoToMain", &game::girlSelection::GoToMain);
    engine::Button& next =
        addPillButton(w, nullptr, "NextButton", "button_green", "Go!", {-1.0f, kMenuBottomRow, 0}, {3.4f, 1.6f});
    auto& pulse = next.node().add<game::ScaleHelper2>();
    pulse.FinalScale = {1.12f, 1.12f, 1};
    pulse.easeType = engine::Ease::InOutSine;
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.time = 0.5f;
    pulse.setEnabled(false);
    next.node().setActive(false);
    bindHandler(next, menu, "GoToNext", &game::girlSelection::GoToNext);
    menu.Next = next.node();
    engine::Button& sound = addSoundButton(w, nullptr, {kMusicX, kMenuBottomRow, 0}, menu.sound);
    bindHandler(sound, menu, "SoundSwitch", &game::girlSelection::SoundSwitch);
    engine::Button& effects = addEffectsButton(w, nullptr, {kEffectsX, kMenuBottomRow, 0}, menu.effects);
    bindHandler(effects, menu, "EffectsSwitch", &game::girlSelection::EffectsSwitch);

    addSceneFrame(w);
}

}  // namespace content

#include "content/common/scene_frame.h"

#include "content/common/ad_controller_object.h"
#include "content/common/parental_gate_panel.h"
#include "content/common/ui_parts.h"
#include "engine/audio/audio_system.h"
#include "engine/storage/preferences.h"
#include "game/ads/menu_scene.h"
#include "game/shell/exit_panel.h"
#include "game/shell/preference_keys.h"

namespace content {

namespace {

// The dialog: a dimmed screen that takes every press, a card, the question and the two
// answers. Built out of view; the back key brings it to the centre.
void addDialog(engine::World& w, engine::Node& panel, game::ExitPanel& script) {
    engine::Node& dialog = w.createNode(kExitDialogName, &panel);
    dialog.setLocalPosition({1700, 0, 0});
    dialog.setActive(false);

    addShade(w, dialog, {0.18f, 0.08f, 0.25f, 0.55f});

    addImage(w, &dialog, "Card", "shell_dialog", {0, 0.4f, 0}, {9.4f, 7.2f});
    addImage(w, &dialog, "Icon", "shell_wave", {0, 2.6f, 0}, {1.6f, 1.6f});
    // Asked of the parent who pressed back: a plain question, nothing to make a child feel bad.
    addLabel(w, &dialog, "Question", "Leave the game?", {0, 0.6f, 0}, {8.4f, 1.2f}, 0.85f);

    engine::Button& yes = addButton(w, &dialog, kExitYesName, "button_pink", {-2.1f, -1.6f, 0}, {3.5f, 1.4f});
    addLabel(w, &yes.node(), "Text", "Yes", {0, 0, 0}, {3.0f, 1.2f}, 0.65f, {1, 1, 1, 1});
    bindHandler(yes, script, "ExitApplication", &game::ExitPanel::ExitApplication);

    engine::Button& no = addButton(w, &dialog, kExitNoName, "button_green", {2.1f, -1.6f, 0}, {3.5f, 1.4f});
    addLabel(w, &no.node(), "Text", "No", {0, 0, 0}, {3.0f, 1.2f}, 0.65f, {1, 1, 1, 1});
    bindHandler(no, script, "No", &game::ExitPanel::No);
}

}  // namespace

engine::Node& addSceneFrame(engine::World& w, const char* musicClip) {
    engine::Node& panel = w.createNode(kExitPanelName);
    auto& script = panel.add<game::ExitPanel>();
    addDialog(w, panel, script);

    // Built already silent when the sound is stored off, so it never starts for a frame.
    engine::Sound& music = addSound(w, &panel, kBackgroundSoundName, musicClip);
    music.loop = true;
    music.music = true;
    music.playOnEnable = true;
    music.volume = 0.6f;
    music.node().setActive(w.prefs().getInt(game::kSoundKey) != 1);
    w.audio().setEffectsOn(w.prefs().getInt(game::kEffectsKey) != 1);
    addAdController(w);
    addParentalGate(w);
    return panel;
}

void markMenu(engine::World& w) { w.createNode("MenuScene").add<game::MenuScene>(); }

}  // namespace content

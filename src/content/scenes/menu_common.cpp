/*
 * Builds the title, buttons and finger sparkles that the menu screens are assembled from. The
 * buttons come back without a handler or a screen anchor, so the caller binds them and, for the
 * bottom row, passes them through onBottomRow. The two sound switches also fill in the caller's
 * switch state, which ties the button to its pictures.
 */
#include "content/scenes/menu_common.h"

#include "content/common/ui_parts.h"

namespace content {

void addMenuTitle(engine::World& w, const char* text) {
    engine::Image& ribbon = addImage(w, nullptr, "Title", "shell_ribbon", {0, 7.0f, 0}, {10.4f, 2.6f});
    // Only the ribbon is anchored; the text is its child and moves along with it.
    anchorTo(ribbon.node(), engine::ScreenAnchor::Edge::Top);
    addLabel(w, &ribbon.node(), "Text", text, {0, 0.25f, 0}, {8.4f, 1.3f}, 0.9f, {1, 1, 1, 1});
}

engine::Button& addRoundButton(engine::World& w, engine::Node* parent, const char* name, const char* plate,
                               const char* icon, engine::Vec3 position) {
    engine::Button& b = addButton(w, parent, name, plate, position, kRoundButton);
    addImage(w, &b.node(), "Icon", icon, {0, 0.05f, 0}, {1.2f, 1.2f});
    return b;
}

engine::Button& addPillButton(engine::World& w, engine::Node* parent, const char* name, const char* plate,
                              const char* caption, engine::Vec3 position, engine::Vec2 size) {
    engine::Button& b = addButton(w, parent, name, plate, position, size);
    // The caption box is inset from the plate, 4.6 by 1.7 on a 5.0 by 2.0 pill, so a size must
    // stay above 0.4 by 0.3. Callers look the label up by the name "Text".
    addLabel(w, &b.node(), "Text", caption, {0, 0.05f, 0}, {size.x - 0.4f, size.y - 0.3f}, 0.75f, {1, 1, 1, 1});
    return b;
}

namespace {
engine::Button& addSwitchButton(engine::World& w, engine::Node* parent, const char* name, const char* on,
                                const char* off, engine::Vec3 position, game::SoundSwitchState& state) {
    // The pictures go into the state first, since the button is created from SoundOn. It therefore
    // begins with the "on" picture, whatever the setting is.
    state.SoundOn = on;
    state.SoundOff = off;
    engine::Button& b = addButton(w, parent, name, state.SoundOn, position, kRoundButton);
    state.soundButton = b.node();
    return b;
}
}  // namespace

engine::Button& addSoundButton(engine::World& w, engine::Node* parent, engine::Vec3 position,
                               game::SoundSwitchState& state) {
    return addSwitchButton(w, parent, kSoundButtonName, "music_on", "music_off", position, state);
}

engine::Button& addEffectsButton(engine::World& w, engine::Node* parent, engine::Vec3 position,
                                 game::SoundSwitchState& state) {
    return addSwitchButton(w, parent, kEffectsButtonName, "sound_on", "sound_off", position, state);
}

engine::Node& addFingerEffect(engine::World& w, engine::Node* parent) {
    engine::Particles& p = addBurst(w, parent, "FingerEffect", "sparkle", 8, 1.6f);
    // The same gold as the main menu's play burst.
    p.colour = {1.0f, 0.85f, 0.35f, 1};
    p.size = 0.35f;
    p.lifetime = 0.5f;
    p.duration = 0.2f;
    return p.node();
}

}  // namespace content

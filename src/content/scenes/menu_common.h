// What the menu screens share: the look of their titles and round buttons, the sound
// switch button, the sparkles under the finger, and the selection screens' feedback
// and footer.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "content/common/ui_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/sound_switch.h"

namespace content {

inline constexpr const char* kSoundButtonName = "SoundButton";      // the music switch
inline constexpr const char* kEffectsButtonName = "EffectsButton";  // the sound effects switch
inline constexpr float kMenuBottomRow = -7.8f;
// The bottom row: two places on the left, the two sound switches on the right.
inline constexpr float kMenuLeftX = -4.4f, kMenuSecondX = -2.2f, kMusicX = 2.3f, kEffectsX = 4.5f;
inline constexpr engine::Vec2 kRoundButton{2.1f, 2.1f};

// A button of the bottom row keeps to the screen's bottom edge, however tall the screen.
inline engine::Button& onBottomRow(engine::Button& button) {
    anchorTo(button.node(), engine::ScreenAnchor::Edge::Bottom);
    return button;
}

// The screen's title on a ribbon near the top, below the banner ad's strip.
void addMenuTitle(engine::World& w, const char* text);
// A round button with an emoji icon on it.
engine::Button& addRoundButton(engine::World& w, engine::Node* parent, const char* name, const char* plate,
                               const char* icon, engine::Vec3 position);
// A pill-shaped button with a caption.
engine::Button& addPillButton(engine::World& w, engine::Node* parent, const char* name, const char* plate,
                              const char* caption, engine::Vec3 position, engine::Vec2 size);
// The music switch button (a note) and the effects switch button (a speaker), each
// wired into its switch state.
engine::Button& addSoundButton(engine::World& w, engine::Node* parent, engine::Vec3 position,
                               game::SoundSwitchState& state);
engine::Button& addEffectsButton(engine::World& w, engine::Node* parent, engine::Vec3 position,
                                 game::SoundSwitchState& state);
// The sparkle effect that follows presses; returns its object for the FingerEffect field.
engine::Node& addFingerEffect(engine::World& w, engine::Node* parent);

// The feedback of a selection screen (girls, levels): the ring put on the chosen tile,
// its burst, the completion sound and the finger's sparkles, set on the screen's script.
template <class Menu>
void addSelectionFeedback(engine::World& w, Menu& menu, const char* ring, engine::Vec2 ringSize) {
    engine::Image& circle = addImage(w, nullptr, "circle2", ring, {0, 0, 0}, ringSize);
    circle.node().setActive(false);
    menu.circle2 = circle.node();
    menu.clickEffect = addBurst(w, nullptr, "clickEffect", "heart", 16, 3.0f);
    menu.completion = addSound(w, nullptr, "CompletionSound", "complete");
    menu.FingerEffect = addFingerEffect(w, nullptr);
}

// The footer of a selection screen: a round button on the left (its own), the go
// button beside it and the two sound switches on the right, bound to the screen's script.
struct SelectionFooter {
    engine::Button& left;
    engine::Button& next;
};
template <class Menu>
SelectionFooter addSelectionFooter(engine::World& w, Menu& menu, const char* leftName, const char* leftIcon,
                                   const char* leftMethod, void (Menu::*left)()) {
    engine::Button& back =
        onBottomRow(addRoundButton(w, nullptr, leftName, "button_round", leftIcon, {kMenuLeftX, kMenuBottomRow, 0}));
    bindHandler(back, menu, leftMethod, left);
    engine::Button& next = onBottomRow(
        addPillButton(w, nullptr, "NextButton", "button_green", "Go!", {-1.0f, kMenuBottomRow, 0}, {3.4f, 1.6f}));
    bindHandler(next, menu, "GoToNext", &Menu::GoToNext);
    engine::Button& sound = onBottomRow(addSoundButton(w, nullptr, {kMusicX, kMenuBottomRow, 0}, menu.sound));
    bindHandler(sound, menu, "SoundSwitch", &Menu::SoundSwitch);
    engine::Button& effects = onBottomRow(addEffectsButton(w, nullptr, {kEffectsX, kMenuBottomRow, 0}, menu.effects));
    bindHandler(effects, menu, "EffectsSwitch", &Menu::EffectsSwitch);
    return {back, next};
}

}  // namespace content

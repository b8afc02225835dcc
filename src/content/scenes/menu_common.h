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
#include "game/shell/sound_switch.h"

namespace content {

inline constexpr const char* kSoundButtonName = "SoundButton";
inline constexpr float kMenuBottomRow = -7.8f;
inline constexpr engine::Vec2 kRoundButton{2.1f, 2.1f};

// The screen's title on a ribbon near the top, below the banner ad's strip.
void addMenuTitle(engine::World& w, const char* text);
// A round button with an emoji icon on it.
engine::Button& addRoundButton(engine::World& w, engine::Node* parent, const char* name, const char* plate,
                               const char* icon, engine::Vec3 position);
// A pill-shaped button with a caption.
engine::Button& addPillButton(engine::World& w, engine::Node* parent, const char* name, const char* plate,
                              const char* caption, engine::Vec3 position, engine::Vec2 size);
// The sound switch button, wired into the screen's switch state.
engine::Button& addSoundButton(engine::World& w, engine::Node* parent, engine::Vec3 position,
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
// button in the middle and the sound switch on the right, bound to the screen's script.
struct SelectionFooter {
    engine::Button& left;
    engine::Button& next;
};
template <class Menu>
SelectionFooter addSelectionFooter(engine::World& w, Menu& menu, const char* leftName, const char* leftIcon,
                                   const char* leftMethod, void (Menu::*left)()) {
    engine::Button& back =
        addRoundButton(w, nullptr, leftName, "button_round", leftIcon, {-3.4f, kMenuBottomRow, 0});
    bindHandler(back, menu, leftMethod, left);
    engine::Button& next =
        addPillButton(w, nullptr, "NextButton", "button_green", "Go!", {0, kMenuBottomRow, 0}, {4.0f, 1.6f});
    bindHandler(next, menu, "GoToNext", &Menu::GoToNext);
    engine::Button& sound = addSoundButton(w, nullptr, {3.4f, kMenuBottomRow, 0}, menu.sound);
    bindHandler(sound, menu, "SoundSwitch", &Menu::SoundSwitch);
    return {back, next};
}

}  // namespace content

// What the menu screens share: the look of their titles and round buttons, the sound
// switch button and the sparkles under the finger.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/shell/sound_switch.h"

namespace content {

inline constexpr const char* kSoundButtonName = "SoundButton";      // the music switch
inline constexpr const char* kEffectsButtonName = "EffectsButton";  // the sound effects switch
inline constexpr float kMenuBottomRow = -7.8f;
// The bottom row: two places on the left, the two sound switches on the right.
inline constexpr float kMenuLeftX = -4.4f, kMenuSecondX = -2.2f, kMusicX = 2.3f, kEffectsX = 4.5f;
inline constexpr engine::Vec2 kRoundButton{2.1f, 2.1f};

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

}  // namespace content

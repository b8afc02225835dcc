// The sound switches of the menu screens: the music's ("bgsound") and the effects'
// ("fxsound"). The stored value is the truth (1 = off, 0 = on; ExitPanel plays or
// silences the music and the effects from it every frame). Each screen reads it when it
// opens, so its button shows the real state and every press flips what the child hears.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "game/ui/sound_keys.h"

namespace game {

struct SoundSwitchState {
    const char* key = kSoundKey;    // kSoundKey for the music, kEffectsKey for the effects
    bool isSound = false;           // true while the sound is off
    std::string SoundOn, SoundOff;  // the button's two pictures
    engine::NodeRef soundButton;    // the screen's sound button (an Image)

    // When the screen opens: take the stored state and show its picture.
    void open(engine::World& world);
    // SoundSwitch(): on the selected button, flip the picture and the stored value.
    void press(engine::World& world);

    // The effects switch lists its fields with a prefix ("effects."), beside the music's.
    void fields(engine::FieldVisitor& v, const std::string& prefix = "") const;
    void check(const engine::Node& owner, engine::SceneReport& report) const;
};

// The script of a menu screen, with its two switches wired once: the screen opens them
// when it opens, lists and checks them with its own fields, and its two buttons call
// SoundSwitch and EffectsSwitch.
class SoundSwitchMenu : public engine::Behaviour {
public:
    SoundSwitchState sound;
    SoundSwitchState effects{kEffectsKey};

    // Button handlers.
    void SoundSwitch();
    void EffectsSwitch();

protected:
    // In onCreate: both buttons show the stored state from the first drawn frame on.
    void openSwitches();
    // The music's fields, then the effects' with the prefix "effects.".
    void switchFields(engine::FieldVisitor& v) const;
    void checkSwitches(engine::SceneReport& report) const;
};

}  // namespace game

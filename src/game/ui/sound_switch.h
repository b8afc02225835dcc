// A sound switch of the menu screens: the music's ("bgsound") or the effects' ("fxsound").
// The stored value is the truth (1 = off, 0 = on; ExitPanel plays or silences the music
// and the effects from it every frame). Each screen reads it when it opens, so its button shows the real
// state and every press flips what the child hears.
#pragma once

#include <string>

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

}  // namespace game

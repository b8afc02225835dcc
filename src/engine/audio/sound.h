// An audio source: one clip, played (restarting) and stopped. `playing()` is true until
// the clip's length has elapsed in game time, or for ever while looping. Deactivating
// the object or disabling the source stops it. While a voice is heard the music ducks.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class Sound : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnEnable = false;
    bool music = false;  // the background music: not silenced by the effects switch
    bool voice = false;  // a spoken line: the music makes room for it while it is heard

    // Heard when it plays: music always, every other sound while effects are on.
    bool audible() const;

    void play();
    void stop();
    bool playing() const;
    // The volume the device plays it at now: the music's is lowered while a voice speaks.
    float gain() const;

    const char* typeName() const override { return "Sound"; }
    void describe(nlohmann::json& out) const override;

protected:
    void becameActive() override;
    void becameInactive() override;

private:
    bool started_ = false;
    double startTime_ = 0;
};

}  // namespace engine

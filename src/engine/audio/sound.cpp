/*
 * Plays a clip by noting the game time at which it began; the audio backend, when there is one, is
 * only told to start and stop. Whether a sound is still playing is worked out from that start time
 * on request.
 */
#include "engine/audio/sound.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/node.h"
#include "engine/core/time_margin.h"
#include "engine/core/world.h"

namespace engine {

void Sound::play() {
    if (!isActiveAndEnabled()) return;
    started_ = true;
    startTime_ = world().time();
    // The start time is already set, so a silenced sound still counts as playing; turning effects
    // on later does not start it on the device.
    if (!audible()) return;
    if (auto* b = world().audio().backend()) b->play(*this);
}

bool Sound::audible() const { return music || node().world().audio().effectsOn(); }

void Sound::stop() {
    if (!started_) return;
    started_ = false;
    if (auto* b = world().audio().backend()) b->stop(*this);
}

bool Sound::playing() const {
    if (!started_ || !isActiveAndEnabled()) return false;
    if (loop) return true;
    return node().world().time() - startTime_ + kTimeMargin < double(node().world().audio().clipLength(clip));
}

void Sound::becameActive() {
    if (playOnEnable) play();
}

void Sound::becameInactive() { stop(); }

void Sound::describe(nlohmann::json& out) const {
    out["clip"] = clip;
    out["loop"] = loop;
    out["playing"] = playing();
    out["audible"] = audible();
}

}  // namespace engine

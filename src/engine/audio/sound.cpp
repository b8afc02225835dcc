/*
 * Tracks one clip by its start time on the game's clock, so its timing holds with or without a
 * backend. Voices are reported to the AudioSystem, which answers with the music's lowered gain.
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
    // Set before the audible check, so a silenced sound still counts as playing for its full
    // length.
    started_ = true;
    startTime_ = world().time();
    if (!audible()) return;
    AudioSystem& audio = world().audio();
    if (voice) audio.voiceStarted(serial(), startTime_, startTime_ + double(audio.clipLength(clip)));
    if (auto* b = audio.backend()) b->play(*this);
}

bool Sound::audible() const { return music || node().world().audio().effectsOn(); }

void Sound::stop() {
    if (!started_) return;
    started_ = false;
    if (voice) world().audio().voiceStopped(serial(), world().time());
    if (auto* b = world().audio().backend()) b->stop(*this);
}

float Sound::gain() const { return music ? volume * node().world().audio().musicGain() : volume; }

bool Sound::playing() const {
    if (!started_ || !isActiveAndEnabled()) return false;
    if (loop) return true;
    // The margin ends the sound slightly before its exact length. An unknown clip has length 0, so
    // unless it loops it is not playing even right after play().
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
    out["gain"] = gain();
}

}  // namespace engine

/*
 * Turns the recorded voice spans into one music gain, and keeps it so that a newly installed
 * backend starts from the current value.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) backend_->setMusicGain(musicGain_);
}

void AudioSystem::voiceStopped(uint64_t voice, double now) {
    auto it = voices_.find(voice);
    // Only ever shortens the span; update() then retires it and notes its end.
    if (it != voices_.end()) it->second.end = std::min(it->second.end, now);
}

void AudioSystem::update(double now) {
    // How far down the music is, from 0 (not at all) to 1 (the whole duck).
    double depth = 0;
    for (auto it = voices_.begin(); it != voices_.end();) {
        const Span& v = it->second;
        if (v.end <= now) {
            lastVoiceEnd_ = std::max(lastVoiceEnd_, v.end);
            it = voices_.erase(it);
            continue;
        }
        if (v.start <= now) depth = std::max(depth, std::min(1.0, (now - v.start) / kDuckFall));
        ++it;
    }
    // The deeper of fall and rise wins. With no voice left, 0.15 s after the last end, depth is
    // 0.5, giving -4 dB, a gain of about 0.63.
    depth = std::max(depth, 1.0 - (now - lastVoiceEnd_) / kDuckRise);
    depth = std::clamp(depth, 0.0, 1.0);
    float gain = float(std::pow(10.0, depth * double(kDuckDecibels) / 20.0));
    if (gain == musicGain_) return;
    musicGain_ = gain;
    if (backend_) backend_->setMusicGain(gain);
}

}  // namespace engine

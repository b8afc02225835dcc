// Sound clips by name with their lengths, and the device the sounds play through.
// Headless there is no device: sounds keep their timing (playing lasts the clip's
// length) and stay silent. The front end installs a device backend.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Sound;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const Sound& sound) = 0;
    virtual void stop(const Sound& sound) = 0;
    // The music's share of its volume now (1 = as set, less while a voice speaks over it).
    virtual void setMusicGain(float gain) { (void)gain; }
    // Clip files that were not there when a sound first played have arrived (the browser
    // fetches the music after the first menu): a looping sound waiting for one starts now.
    virtual void filesArrived() {}
};

class AudioSystem {
public:
    // The music makes room for a voice: down by 8 dB within 50 ms of the voice's start,
    // back up over 0.3 s after the last voice ends.
    static constexpr float kDuckDecibels = -8.0f;
    static constexpr double kDuckFall = 0.05;
    static constexpr double kDuckRise = 0.3;

    void registerClip(const std::string& name, float seconds) { clips_[name] = seconds; }
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    // Length of a clip; an unknown clip lasts 0 s (and is reported by the scene checks).
    float clipLength(const std::string& name) const {
        auto it = clips_.find(name);
        return it == clips_.end() ? 0.0f : it->second;
    }
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The effects switch: while off, every sound but the music keeps its timing and stays
    // silent. The music has its own switch (its object's activity).
    void setEffectsOn(bool on) { effectsOn_ = on; }
    bool effectsOn() const { return effectsOn_; }
    AudioBackend* backend() const { return backend_.get(); }

    // A voice heard from `start` to `end` (game time), and one stopped early at `now`.
    void voiceStarted(uint64_t voice, double start, double end) { voices_[voice] = {start, end}; }
    void voiceStopped(uint64_t voice, double now);
    // Once a frame: the music's gain follows the voices, and the device hears of a change.
    void update(double now);
    // The music's share of its volume, as of the last update.
    float musicGain() const { return musicGain_; }

private:
    struct Span {
        double start, end;
    };
    std::map<std::string, float> clips_;
    std::unique_ptr<AudioBackend> backend_;
    bool effectsOn_ = true;
    std::map<uint64_t, Span> voices_;  // by the voice's Sound serial
    double lastVoiceEnd_ = -1e9;
    float musicGain_ = 1.0f;
};

}  // namespace engine

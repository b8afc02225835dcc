// Sound clips by name with their lengths, and the device the sounds play through.
// Headless there is no device: sounds keep their timing (playing lasts the clip's
// length) and stay silent. The front end installs a device backend.
#pragma once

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
};

class AudioSystem {
public:
    void registerClip(const std::string& name, float seconds) { clips_[name] = seconds; }
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    // Length of a clip; an unknown clip lasts 0 s (and is reported by the scene checks).
    float clipLength(const std::string& name) const {
        auto it = clips_.find(name);
        return it == clips_.end() ? 0.0f : it->second;
    }
    void setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    // The effects switch: while off, every sound but the music keeps its timing and stays
    // silent. The music has its own switch (its object's activity).
    void setEffectsOn(bool on) { effectsOn_ = on; }
    bool effectsOn() const { return effectsOn_; }
    AudioBackend* backend() const { return backend_.get(); }

private:
    std::map<std::string, float> clips_;
    std::unique_ptr<AudioBackend> backend_;
    bool effectsOn_ = true;
};

}  // namespace engine

/*
 * Plays clips through SDL_mixer for one audio backend, and measures a clip's length on the open
 * device. A play request goes through start, which first gets the decoded chunk from a cache
 * filled on demand, then a channel bound to the sound's serial, then sets that channel's volume
 * and plays. Loops that cannot start are held and tried again by filesArrived. The per-channel
 * vectors and the mixer's own channel count grow together, so one index is valid in all of them.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace engine::sdl {

namespace {

// Letters, digits, underscore, dash and dot pass, so a name cannot contain a path separator;
// "a..b" is refused as well. The cast matters because isalnum is undefined for negative char
// values.
bool usableClipName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
           });
}

// The clip's file: the Ogg Vorbis one the build makes, else a WAV (a packed folder may hold either).
std::string clipFile(const std::string& dir, const std::string& name) {
    // The extension is appended, not replaced, so a dotted name keeps its tail: "pop.v2" becomes
    // "pop.v2.ogg".
    std::filesystem::path ogg = std::filesystem::path(dir) / (name + ".ogg");
    std::error_code ec;
    if (std::filesystem::exists(ogg, ec)) return ogg.string();
    // Returned without a check that it exists; clip() makes that check.
    return (std::filesystem::path(dir) / (name + ".wav")).string();
}

class MixerAudio : public AudioBackend {
public:
    MixerAudio(std::string soundsDir, Log& log) : dir_(std::move(soundsDir)), log_(log) {}
    ~MixerAudio() override {
        // Playback stops before the chunks are freed, because a channel reads its chunk's memory
        // while playing. Closing the mixer and quitting the subsystem then undo openMixerAudio in
        // reverse order.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const Sound& sound) override {
        // A new request replaces one still waiting. If it cannot start, a loop waits again with
        // these settings, while a one-shot is dropped.
        waiting_.erase(sound.serial());
        Played played{sound.clip, sound.volume, sound.loop, sound.music};
        if (!start(sound.serial(), played) && sound.loop) waiting_[sound.serial()] = played;
    }

    void stop(const Sound& sound) override {
        waiting_.erase(sound.serial());
        auto it = channelOf_.find(sound.serial());
        // The sound may have ended already, in which case halting does nothing. The channel cannot
        // be playing another sound, since channelFor removes the old owner's entry when it hands a
        // channel on.
        if (it != channelOf_.end()) Mix_HaltChannel(it->second);
    }

    void setMusicGain(float gain) override {
        musicGain_ = gain;
        for (int c = 0; c < int(owners_.size()); ++c)
            if (music_[size_t(c)]) Mix_Volume(c, volumeOf(c, true));
    }

    void filesArrived() override {
        // Moved out first, because the loop puts requests that still fail back into the map it
        // would otherwise be iterating.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (const auto& [owner, played] : waiting)
            if (!start(owner, played)) waiting_[owner] = played;
    }

private:
    // What a sound asked to play, kept while its channel plays or its file is awaited.
    struct Played {
        std::string clip;
        float volume;
        bool loop, music;
    };

    // False when the clip cannot be played (yet).
    bool start(uint64_t owner, const Played& played) {
        // The clip is looked up before a channel is taken, so a failed start neither claims nor
        // adds one.
        Mix_Chunk* chunk = clip(played.clip);
        if (!chunk) return false;
        int channel = channelFor(owner);
        volume_[size_t(channel)] = std::clamp(played.volume, 0.0f, 1.0f);
        music_[size_t(channel)] = played.music;
        // Set before playing, so the sound does not begin at the level left by the channel's
        // previous owner.
        Mix_Volume(channel, volumeOf(channel, played.music));
        // -1 repeats without end and 0 plays once. Playing on a busy channel replaces its sound,
        // which is how a second play restarts it.
        Mix_PlayChannel(channel, chunk, played.loop ? -1 : 0);
        return true;
    }

    // Volume 0.5 under a music gain of 0.5 gives 0.25 of 128, so 32; a sound that is not music
    // stays at 64.
    int volumeOf(int channel, bool music) const {
        float volume = volume_[size_t(channel)] * (music ? musicGain_ : 1.0f);
        return int(std::lround(volume * MIX_MAX_VOLUME));
    }

    Mix_Chunk* clip(const std::string& name) {
        auto it = chunks_.find(name);
        // May be null: a clip that failed to load stays failed and is not tried again.
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        if (usableClipName(name)) {
            std::string file = clipFile(dir_, name);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) {
                // Not remembered: the file may still arrive (the browser fetches the music later).
                if (absent_.insert(name).second) log_.info("audio: " + file + " is not there (yet)");
                return nullptr;
            }
            chunk = Mix_LoadWAV(file.c_str());
            if (!chunk) log_.warn("audio: cannot load " + file + ": " + Mix_GetError());
        } else {
            log_.warn("audio: \"" + name + "\" is not a sound name");
        }
        chunks_[name] = chunk;  // a failed clip is remembered, so it warns once
        return chunk;
    }

    // The channel that belongs to one Sound; an idle channel is handed on to a new owner.
    int channelFor(uint64_t owner) {
        auto it = channelOf_.find(owner);
        if (it != channelOf_.end()) return it->second;
        int channel = -1;
        for (int c = 0; c < int(owners_.size()); ++c)
            if (!Mix_Playing(c)) {
                // Without this the former owner would still map here, and its stop() would cut off
                // the new sound.
                channelOf_.erase(owners_[size_t(c)]);
                channel = c;
                break;
            }
        if (channel < 0) {
            // Every channel is busy, so one more is added: with three playing, the new index is 3
            // and the mixer is resized to four.
            channel = int(owners_.size());
            owners_.push_back(0);
            volume_.push_back(1.0f);
            music_.push_back(false);
            Mix_AllocateChannels(int(owners_.size()));
        }
        owners_[size_t(channel)] = owner;
        channelOf_[owner] = channel;
        return channel;
    }

    std::string dir_;
    Log& log_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<uint64_t, int> channelOf_;   // Sound serial -> its channel
    std::vector<uint64_t> owners_;        // channel -> Sound serial
    std::vector<float> volume_;           // channel -> its sound's own volume
    std::vector<bool> music_;             // channel -> plays the music
    float musicGain_ = 1.0f;
    std::map<uint64_t, Played> waiting_;  // looping sounds whose file has not arrived
    std::set<std::string> absent_;        // clips whose missing file was reported
};

}  // namespace

std::optional<double> decodedSeconds(const std::string& file, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        error = "no audio device is open";
        return std::nullopt;
    }
    // Loading converts the samples to the device's format, so the byte count below must be divided
    // by the device's rate and frame size, not the file's.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = "cannot decode " + file + ": " + Mix_GetError();
        return std::nullopt;
    }
    // With 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz last one second.
    double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    double seconds = double(chunk->alen) / frameBytes / double(rate);
    Mix_FreeChunk(chunk);
    return seconds;
}

std::unique_ptr<AudioBackend> openMixerAudio(const std::string& soundsDir, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("audio: no audio device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.info(std::string("audio: no audio device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer opens with channels of its own; starting from none keeps its count equal to
    // owners_.size().
    Mix_AllocateChannels(0);
    return std::make_unique<MixerAudio>(soundsDir, log);
}

}  // namespace engine::sdl

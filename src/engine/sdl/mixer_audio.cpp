/*
 * Plays game sounds on SDL2_mixer channels. Playing turns a clip name into a cached chunk and the
 * Sound's serial into a channel, then starts the one on the other; stopping looks up the same
 * serial. Ownership is kept in both directions, by serial and by channel, and the two tables
 * change together when an idle channel is handed on. openMixerAudio starts the audio subsystem and
 * the device before the backend exists, and the backend's destructor undoes both.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace engine::sdl {

namespace {

// The name becomes part of a file path, so separators and ".." are refused: "door.open" passes,
// "ui/click" and "a..b" do not.
bool usableClipName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos &&
           std::all_of(name.begin(), name.end(), [](char c) {
               // The cast matters where char is signed, because isalnum is undefined for most
               // negative values.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
           });
}

// The clip's file: the Ogg Vorbis one the build makes, else a WAV (a packed folder may hold either).
std::string clipFile(const std::string& dir, const std::string& name) {
    std::filesystem::path ogg = std::filesystem::path(dir) / (name + ".ogg");
    // With an error code a failed lookup counts as "not there" instead of throwing, and the WAV
    // path is returned unchecked; loading it reports a missing file.
    std::error_code ec;
    if (std::filesystem::exists(ogg, ec)) return ogg.string();
    return (std::filesystem::path(dir) / (name + ".wav")).string();
}

class MixerAudio : public AudioBackend {
public:
    MixerAudio(std::string soundsDir, Log& log) : dir_(std::move(soundsDir)), log_(log) {}
    ~MixerAudio() override {
        // Channels are silenced before the chunks they play from are freed, and the device closes
        // only after that.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const Sound& sound) override {
        Mix_Chunk* chunk = clip(sound.clip);
        // Leaving before a channel is chosen means a clip that fails to load takes none from the
        // pool.
        if (!chunk) return;
        int channel = channelFor(sound.serial());
        // Set on each play because a channel keeps the volume of its last owner. With
        // MIX_MAX_VOLUME at 128, a volume of 0.5 gives 64.
        Mix_Volume(channel, int(std::clamp(sound.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0);
    }

    void stop(const Sound& sound) override {
        auto it = channelOf_.find(sound.serial());
        // A Sound whose channel was handed on has no entry left, so stopping it cannot cut off the
        // new owner.
        if (it != channelOf_.end()) Mix_HaltChannel(it->second);
    }

private:
    Mix_Chunk* clip(const std::string& name) {
        auto it = chunks_.find(name);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        if (usableClipName(name)) {
            std::string file = clipFile(dir_, name);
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
                // The old owner must lose its entry, or two Sounds would share a channel. If
                // serial 7 has finished on channel 0 and serial 9 asks, 7 is erased and owners_[0]
                // becomes 9.
                channelOf_.erase(owners_[size_t(c)]);
                channel = c;
                break;
            }
        if (channel < 0) {
            // With no idle channel the pool grows instead of cutting a sound off: with 0 and 1
            // busy, the new channel is 2 and the mixer is given 3. The 0 pushed here is
            // overwritten below.
            channel = int(owners_.size());
            owners_.push_back(0);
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
};

}  // namespace

std::optional<double> decodedSeconds(const std::string& file, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        error = "no audio device is open";
        return std::nullopt;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = "cannot decode " + file + ": " + Mix_GetError();
        return std::nullopt;
    }
    // Loading converts the clip to the device's format, so the device's figures measure it. For
    // 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, and 176400 bytes at 44100 Hz last 1 second.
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
        // No backend exists yet to release the subsystem, so it is released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer opens with some channels already allocated; dropping them makes its numbering
    // match the empty owners_.
    Mix_AllocateChannels(0);
    return std::make_unique<MixerAudio>(soundsDir, log);
}

}  // namespace engine::sdl

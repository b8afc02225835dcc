// The sound catalogue: every clip is a file <sounds>/<name>.ogg (the build encodes the
// committed WAVs) or <name>.wav, and its length (read from the file's headers, so no
// audio library is needed) is registered with the world's audio at start-up.
// Sound::playing() lasts exactly that long, headless or not.
#pragma once

#include <optional>
#include <string>

namespace engine {
class AudioSystem;
class Log;
}  // namespace engine

namespace content {

// Seconds of sound in a WAV file; nullopt with `error` set when it is not a readable PCM WAV.
std::optional<float> wavSeconds(const std::string& file, std::string& error);

// Seconds of sound in an Ogg Vorbis file (from its last page's sample position); nullopt
// with `error` set when it is not a readable Ogg Vorbis file.
std::optional<float> oggSeconds(const std::string& file, std::string& error);
// Either of the above, by the file's extension.
std::optional<float> clipSeconds(const std::string& file, std::string& error);

// Registers every .ogg and .wav in `dir`; a file that cannot be read is one warning and is skipped.
// Returns how many clips were registered.
int registerSounds(engine::AudioSystem& audio, const std::string& dir, engine::Log& log);

}  // namespace content

// Sounds through SDL2_mixer: each Sound component gets a channel of its own, so playing
// it again restarts it and stopping it is immediate; looping sounds loop on the device.
// The music's channels follow the music's gain. Clips are <soundsDir>/<clip>.ogg (or .wav),
// loaded on first play; a looping sound whose file is not there yet starts when files
// arrive (the browser's music comes after the first menu). When there is no audio device
// nothing is installed and the game runs the same, silent (the engine keeps the timing).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_system.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// nullptr (and one log line) when no audio device can be opened. `log` must outlive it.
std::unique_ptr<AudioBackend> openMixerAudio(const std::string& soundsDir, Log& log);

// Decodes a clip file as the open device plays it and returns its length in seconds;
// nullopt with `error` set when no device is open or the file cannot be decoded.
std::optional<double> decodedSeconds(const std::string& file, std::string& error);

}  // namespace engine::sdl

#include "content/sound_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace content {

namespace {

uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::optional<float> wavSeconds(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        error = file + " is not a WAV file";
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    // Chunks follow one another: id, little-endian size, body padded to an even length.
    while (true) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        uint32_t size = le32(chunk + 4);
        std::streamoff body = in.tellg();
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            uint16_t format = le16(fmt);
            if (format != 1 && format != 3 && format != 0xFFFE) {
                error = file + " is not PCM sound";
                return std::nullopt;
            }
            byteRate = le32(fmt + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) break;
            // A streamed file may leave the size unset: count what is actually there.
            std::streamoff available = fileSize - body;
            double bytes = double(std::min<std::streamoff>(std::streamoff(size), available));
            return float(bytes / double(byteRate));
        }
        in.seekg(body + std::streamoff(size) + std::streamoff(size & 1));
    }
    error = file + " has no sound data";
    return std::nullopt;
}

int registerSounds(engine::AudioSystem& audio, const std::string& dir, engine::Log& log) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int count = 0;
    fs::directory_iterator it(dir, ec), end;
    if (ec) {
        log.warn("sounds: cannot read " + dir + ": " + ec.message());
        return 0;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& p = it->path();
        if (p.extension() != ".wav") continue;
        std::string error;
        if (auto seconds = wavSeconds(p.string(), error)) {
            audio.registerClip(p.stem().string(), *seconds);
            ++count;
        } else {
            log.warn("sounds: " + error + "; skipped");
        }
    }
    return count;
}

}  // namespace content

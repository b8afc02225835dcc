#include "content/sound_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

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

// An Ogg Vorbis file is a chain of pages ("OggS", version 0, header type, a 64-bit
// granule position, ...). The first page carries the identification header with the
// sample rate; the last page's granule position is the number of samples in the stream.
std::optional<float> oggSeconds(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    std::vector<unsigned char> head(64);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    // Page header (27 bytes), one lacing value, then the packet: 0x01 "vorbis", version, channels, rate.
    const size_t packet = 28;
    if (head.size() < packet + 16 || std::memcmp(head.data(), "OggS", 4) != 0 || head[26] != 1 ||
        head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0) {
        error = file + " is not an Ogg Vorbis file";
        return std::nullopt;
    }
    const uint32_t rate = le32(&head[packet + 12]);
    // The last page starts within the last 64 KiB (a page is at most 65,307 bytes).
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff from = std::max<std::streamoff>(0, size - 65536);
    std::vector<unsigned char> tail(size_t(size - from));
    in.seekg(from);
    in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tail.size()));
    // Backwards from the end: the first page header found whose granule position is set.
    for (size_t i = tail.size() >= 27 && rate > 0 ? tail.size() - 26 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
        uint64_t granule = uint64_t(le32(&tail[i + 6])) | uint64_t(le32(&tail[i + 10])) << 32;
        if (granule == ~uint64_t(0)) continue;
        if (granule == 0) break;  // only the headers' pages: no sound
        return float(double(granule) / double(rate));
    }
    error = file + " has no sound data";
    return std::nullopt;
}

std::optional<float> clipSeconds(const std::string& file, std::string& error) {
    if (std::filesystem::path(file).extension() == ".ogg") return oggSeconds(file, error);
    return wavSeconds(file, error);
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
    // A clip is <name>.ogg or <name>.wav; where a folder has both, the Ogg file is the one played.
    std::map<std::string, fs::path> files;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& p = it->path();
        if (p.extension() != ".ogg" && p.extension() != ".wav") continue;
        auto [at, fresh] = files.emplace(p.stem().string(), p);
        if (!fresh && p.extension() == ".ogg") at->second = p;
    }
    for (const auto& [name, path] : files) {
        std::string error;
        if (auto seconds = clipSeconds(path.string(), error)) {
            audio.registerClip(name, *seconds);
            ++count;
        } else {
            log.warn("sounds: " + error + "; skipped");
        }
    }
    return count;
}

}  // namespace content

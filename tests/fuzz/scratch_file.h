// The clip readers take a path, so their harnesses write each input to one scratch file
// per process and read it back from there.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

class ScratchFile {
public:
    ScratchFile() {
        char name[] = "/tmp/salon-clip-fuzz-XXXXXX";
        int fd = ::mkstemp(name);
        if (fd >= 0) ::close(fd);
        path_ = name;
    }
    ~ScratchFile() { ::unlink(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's bytes; false when the file cannot be written.
    bool write(const uint8_t* data, size_t size) const {
        std::FILE* out = std::fopen(path_.c_str(), "wb");
        if (!out) return false;
        bool whole = std::fwrite(data, 1, size, out) == size;
        return std::fclose(out) == 0 && whole;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

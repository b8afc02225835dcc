// What every clip-length reader promises for any bytes: a length that is a finite,
// non-negative number of seconds, or a reason. The readers take a path, so each input is
// written to one scratch file per process and read back from there.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "fuzz_check.h"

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

// `read` is a reader of the sound catalogue: (path, error) -> seconds or nullopt.
template <class Reader>
void checkClipReader(Reader read, const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    FUZZ_CHECK(scratch.write(data, size), "a scratch file");
    std::string error;
    std::optional<float> seconds = read(scratch.path(), error);
    FUZZ_CHECK(seconds ? std::isfinite(*seconds) && *seconds >= 0 : !error.empty(), "a length or a reason");
}

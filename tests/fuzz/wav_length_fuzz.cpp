// The clip-length reader of the WAV files the pack ships: any bytes give a length that
// is a finite, non-negative number of seconds, or a reason.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "content/sound_catalogue.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader takes a path: one scratch file per process, rewritten for every input.
    struct Scratch {
        std::string path;
        Scratch() {
            char name[] = "/tmp/salon-wav-fuzz-XXXXXX";
            int fd = ::mkstemp(name);
            if (fd >= 0) ::close(fd);
            path = name;
        }
        ~Scratch() { ::unlink(path.c_str()); }
    };
    static Scratch scratch;
    const std::string& path = scratch.path;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(out, "a scratch file");
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    std::string error;
    std::optional<float> seconds = content::wavSeconds(path, error);
    FUZZ_CHECK(seconds ? std::isfinite(*seconds) && *seconds >= 0 : !error.empty(), "a length or a reason");
    return 0;
}

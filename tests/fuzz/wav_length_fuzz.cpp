// The clip-length reader of WAV files (the committed sources, and a pack without Ogg
// sounds): any bytes give a length that is a finite, non-negative number of seconds, or a
// reason.
#include <cmath>
#include <cstdint>
#include <string>

#include "content/sound_catalogue.h"
#include "fuzz_check.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile scratch;
    FUZZ_CHECK(scratch.write(data, size), "a scratch file");
    std::string error;
    std::optional<float> seconds = content::wavSeconds(scratch.path(), error);
    FUZZ_CHECK(seconds ? std::isfinite(*seconds) && *seconds >= 0 : !error.empty(), "a length or a reason");
    return 0;
}

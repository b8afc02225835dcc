// The clip-length reader of WAV files (the committed sources, and a pack without Ogg
// sounds).
#include <cstdint>

#include "clip_fuzz.h"
#include "content/sound_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkClipReader(content::wavSeconds, data, size);
    return 0;
}

// The clip-length reader of the Ogg Vorbis sounds the pack ships.
#include <cstdint>

#include "clip_fuzz.h"
#include "content/sound_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkClipReader(content::oggSeconds, data, size);
    return 0;
}

// The settings file: any bytes load without a crash, and every number the game converts
// (to int, to a 64-bit count, to float) is one that converts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/ads/ad_settings.h"
#include "engine/core/log.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/settings.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log;
    log.setEcho(false);
    engine::Settings settings(log);
    settings.declare(engine::ads::adSettings());
    engine::MemoryStorage storage;
    FUZZ_CHECK(storage.write(engine::Settings::kFileName, std::string(reinterpret_cast<const char*>(data), size)), "write");
    settings.load(storage);

    namespace s = engine::ads::setting;
    volatile int code = int(settings.getNumber(s::kErrorCode));
    volatile int64_t paid = int64_t(settings.getNumber(s::kPaidValue));
    volatile float rate = float(settings.getNumber(s::kFillRate));
    volatile float latency = float(settings.getNumber(s::kLatency));
    volatile uint64_t seed = uint64_t(std::max(0.0, settings.getNumber(s::kFillSeed)));
    (void)code, (void)paid, (void)rate, (void)latency, (void)seed;
    FUZZ_CHECK(std::isfinite(settings.getNumber(s::kRewardAmount)), "a finite reward");
    return 0;
}

// The preferences file: any bytes load without a crash; the first change is saved as a
// JSON object of integers holding it; and a file that did not load whole is kept, as it
// was, beside the new one.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/backups.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.setEcho(false);
    auto storage = std::make_unique<engine::MemoryStorage>();
    engine::MemoryStorage& place = *storage;
    FUZZ_CHECK(place.write(engine::Preferences::kFileName, bytes), "write");
    engine::Preferences prefs;
    prefs.useStorage(std::move(storage), log);
    const size_t loaded = prefs.all().size();
    const bool whole = log.all().empty();

    prefs.setInt("fuzz.level", 7);
    auto saved = nlohmann::json::parse(place.read(engine::Preferences::kFileName).value_or(""), nullptr, false);
    FUZZ_CHECK(saved.is_object() && saved.value("fuzz.level", 0) == 7, "the change is saved");
    FUZZ_CHECK(saved.size() >= loaded, "no loaded value is dropped");
    if (!whole) FUZZ_CHECK(place.read(engine::backupName(engine::Preferences::kFileName, 1)) == bytes, "the broken file is kept");
    return 0;
}

// A compiled catalogue (.mo): any bytes are read without a crash, either as a catalogue
// whose every text lies inside the file or refused with a reason; each text of one read
// is shown, blanks filled, without a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/catalogue.h"
#include "engine/text/texts.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto catalogue = engine::Catalogue::fromMo(bytes, error);
    if (!catalogue) {
        FUZZ_CHECK(!error.empty(), "a refused catalogue says why");
        return 0;
    }
    engine::Texts texts;
    texts.add("xx", *catalogue);
    texts.use("xx");
    const std::vector<std::string> values = {"one", "two"};
    for (const auto& [english, translated] : catalogue->texts()) {
        FUZZ_CHECK(english.size() <= size && translated.size() <= size, "a text lies inside the file");
        texts.shown(english, values);
    }
    return 0;
}

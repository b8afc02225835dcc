/*
 * Parses a compiled catalogue held in memory into a hash table. Reader does the bounds-checked
 * access, and fromMo first settles the byte order, then walks the two parallel string tables,
 * giving up at the first entry that does not fit. The strings are copied, so the catalogue does
 * not depend on the input bytes afterwards.
 */
#include "engine/text/catalogue.h"

#include <cstdint>

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;

struct Reader {
    std::string_view bytes;
    bool swapped = false;

    std::optional<uint32_t> word(size_t at) const {
        // Comparing `at` with the size first keeps the unsigned subtraction from wrapping.
        if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
        // Through uint8_t, because a negative char would otherwise spread its sign over the higher
        // bytes.
        auto b = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
        return swapped ? b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3) : b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
    }
    // The string of entry `index` of the table at `table`: its length, then its offset.
    std::optional<std::string_view> string(uint32_t table, uint32_t index) const {
        // Entries are 8 bytes: index 3 of a table at 100 has its length at 124 and its offset at
        // 128.
        auto length = word(size_t(table) + size_t(index) * 8), offset = word(size_t(table) + size_t(index) * 8 + 4);
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
        return bytes.substr(*offset, *length);
    }
};

}  // namespace

std::optional<Catalogue> Catalogue::fromMo(std::string_view bytes, std::string& error) {
    Reader r{bytes};
    auto magic = r.word(0);
    if (magic && *magic != kMagic) {
        // The flag stays set, so every later word is read in the same order as the magic number.
        r.swapped = true;
        magic = r.word(0);
    }
    if (!magic || *magic != kMagic) {
        error = "not a compiled catalogue (.mo)";
        return std::nullopt;
    }
    auto count = r.word(8), originals = r.word(12), translations = r.word(16);
    if (!count || !originals || !translations) {
        error = "the catalogue's header is cut short";
        return std::nullopt;
    }
    Catalogue c;
    for (uint32_t i = 0; i < *count; ++i) {
        auto english = r.string(*originals, i), translated = r.string(*translations, i);
        if (!english || !translated) {
            error = "entry " + std::to_string(i) + " lies outside the catalogue";
            return std::nullopt;
        }
        // The empty English text carries the catalogue's header, not a text.
        if (english->empty() || translated->empty()) continue;
        // If an English text occurs twice, emplace keeps the first translation.
        c.texts_.emplace(std::string(*english), std::string(*translated));
    }
    return c;
}

const std::string* Catalogue::find(std::string_view english) const {
    auto it = texts_.find(std::string(english));
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace engine

// The texts' catalogues as msgfmt writes them, read in either byte order or refused with
// a reason, and a text shown in the language in use with its blanks filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/catalogue.h"
#include "engine/text/texts.h"

namespace {

// A .mo file of `entries` (English, translation), sorted as msgfmt sorts them; `bigEndian`
// writes every number the other way round, as a catalogue made on such a machine.
std::string moFile(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
    std::string out;
    auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
    };
    uint32_t n = uint32_t(entries.size()), originals = 28, translations = originals + 8 * n, strings = translations + 8 * n;
    word(0x950412de), word(0), word(n), word(originals), word(translations), word(0), word(strings);
    std::string pool;
    std::vector<uint32_t> at;
    for (const auto& e : entries) at.push_back(uint32_t(pool.size())), pool += e.first + '\0';
    for (const auto& e : entries) at.push_back(uint32_t(pool.size())), pool += e.second + '\0';
    for (uint32_t i = 0; i < n; ++i) word(uint32_t(entries[i].first.size())), word(strings + at[i]);
    for (uint32_t i = 0; i < n; ++i) word(uint32_t(entries[i].second.size())), word(strings + at[n + i]);
    return out + pool;
}

TEST(Catalogue, ReadsEitherByteOrderAndSkipsTheHeaderAndEmptyTranslations) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        std::string error;
        auto c = engine::Catalogue::fromMo(
            moFile({{"", "Language: es\n"}, {"Play", "Jugar"}, {"Yes", ""}, {"page\x04Loading…", "Cargando…"}}, bigEndian),
            error);
        ASSERT_TRUE(c) << error;
        ASSERT_NE(c->find("Play"), nullptr);
        EXPECT_EQ(*c->find("Play"), "Jugar");
        EXPECT_EQ(c->find("Yes"), nullptr) << "an empty translation is none";
        EXPECT_EQ(c->find(""), nullptr) << "the header is not a text";
        EXPECT_EQ(c->texts().size(), 2u);
    }
}

TEST(Catalogue, RefusesWhatIsNotAWholeCatalogue) {
    std::string good = moFile({{"Play", "Jugar"}});
    std::string pointsOutside = good;
    pointsOutside[28 + 4] = char(0xF0);  // the first text's offset, far past the end
    struct Row {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"empty", ""},
        {"not a catalogue", "msgid \"Play\"\nmsgstr \"Jugar\"\n"},
        {"header cut short", good.substr(0, 12)},
        {"tables cut short", good.substr(0, 40)},
        {"a text outside the file", pointsOutside},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(engine::Catalogue::fromMo(r.bytes, error)) << r.what;
        EXPECT_FALSE(error.empty()) << r.what;
    }
}

TEST(Texts, ShowsTheTranslationWithItsBlanksFilledByTranslatedValues) {
    std::string error;
    auto c = engine::Catalogue::fromMo(moFile({{"%s of %s pictures", "%2$s : %1$s photos"},
                                               {"Tap %s, then %s", "Toca %s, luego %s"},
                                               {"seven", "siete"}, {"two", "dos"}}),
                                       error);
    ASSERT_TRUE(c) << error;
    engine::Texts texts;
    texts.add("es", *c);
    struct Row {
        const char* language;
        std::string english;
        std::vector<std::string> values;
        std::string shown;
    } rows[] = {
        {"en", "Tap %s, then %s", {"seven", "two"}, "Tap seven, then two"},
        {"es", "Tap %s, then %s", {"seven", "two"}, "Toca siete, luego dos"},
        {"es", "%s of %s pictures", {"3", "24"}, "24 : 3 photos"},
        {"es", "Tap %s, then %s", {"seven"}, "Toca siete, luego %s"},  // a missing value leaves its blank
        {"es", "Not translated, 100%", {}, "Not translated, 100%"},
        {"fr", "Tap %s, then %s", {"seven", "two"}, "Tap seven, then two"},  // no catalogue: English
    };
    for (const Row& r : rows) {
        texts.use(r.language);
        EXPECT_EQ(texts.shown(r.english, r.values), r.shown) << r.language << ": " << r.english;
    }
}

}  // namespace

/*
 * Loads one catalogue per language code and turns English texts into what is shown. Every lookup
 * goes through translate, which falls back to the English text, so a failed load needs no handling
 * later. The language is looked up on each call, so a change applies at once.
 */
#include "engine/text/texts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

void Texts::load(const std::string& dir, const std::vector<std::string>& codes, Log& log) {
    for (const std::string& code : codes) {
        std::filesystem::path file = std::filesystem::path(dir) / (code + ".mo");
        // Binary mode, since newline conversion would shift the offsets stored in the catalogue.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            log.warn("texts: no catalogue " + file.string() + "; that language shows English");
            continue;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        if (auto c = Catalogue::fromMo(bytes.str(), error)) {
            add(code, std::move(*c));
        } else {
            log.warn("texts: " + file.string() + " is unreadable (" + error + "); that language shows English");
        }
    }
}

const std::string& Texts::translate(const std::string& english) const {
    auto it = catalogues_.find(language_);
    if (it == catalogues_.end()) return english;
    const std::string* t = it->second.find(english);
    // The result refers to the stored translation or to the argument itself, so the caller must
    // keep `english` alive while using it.
    return t ? *t : english;
}

std::string Texts::shown(const std::string& english, const std::vector<std::string>& values) const {
    const std::string& pattern = translate(english);
    if (values.empty()) return pattern;
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        // For "%2$s", `which` becomes 1 and `at` ends on the 's'. Numbered blanks leave `next`
        // alone, so "%2$s %s" takes the second value, then the first.
        size_t at = i + 1, which = next;
        if (pattern[at] >= '1' && pattern[at] <= '9' && at + 2 < pattern.size() && pattern[at + 1] == '$' &&
            pattern[at + 2] == 's') {
            which = size_t(pattern[at] - '1');
            at += 2;
        } else if (pattern[at] == 's') {
            ++next;
        } else {
            // Only the '%' is copied here; the character after it gets its own turn in the loop.
            out += pattern[i];
            continue;
        }
        // A blank with no value stays as written, so a mismatched translation shows, not crashes.
        if (which < values.size()) out += translate(values[which]);
        else out += pattern.substr(i, at + 1 - i);
        // Resumes after the blank in the pattern; inserted values are not scanned, so a "%s"
        // inside one stays as text.
        i = at;
    }
    return out;
}

}  // namespace engine

// The texts the game shows, in the language in use. Labels hold their English text (and,
// for a text with blanks, the values that fill them); what a player sees is looked up
// here when it is drawn, so a change of language shows at the next frame everywhere,
// the objects kept across scenes included.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/catalogue.h"

namespace engine {

class Texts {
public:
    // Reads <dir>/<code>.mo for each code; one that is missing or unreadable is logged
    // once, and its language shows the English texts.
    void load(const std::string& dir, const std::vector<std::string>& codes, Log& log);
    void add(const std::string& code, Catalogue catalogue) { catalogues_[code] = std::move(catalogue); }

    // The language whose texts are shown from now on; one with no catalogue shows English.
    void use(const std::string& code) { language_ = code; }
    const std::string& language() const { return language_; }

    // `english` as shown: translated, then each "%s" in turn (or "%N$s", the N-th value,
    // as translators may reorder them) replaced by the value, itself translated.
    std::string shown(const std::string& english, const std::vector<std::string>& values = {}) const;
    const std::string& translate(const std::string& english) const;

private:
    std::map<std::string, Catalogue> catalogues_;
    std::string language_ = "en";
};

}  // namespace engine

/*
 * Turns the stored language choice into a catalogue code and hands it to the text system.
 * languageFor works only from its arguments; applyLanguage supplies them from the preferences and
 * the device.
 */
#include "game/shell/language.h"

#include "engine/platform/languages.h"
#include "engine/storage/preferences.h"
#include "engine/text/texts.h"
#include "game/shell/preference_keys.h"

namespace game {

namespace {

std::string normalised(std::string code) {
    for (char& c : code)
        if (c == '-') c = '_';
    return code;
}

// Without an underscore find gives npos and substr keeps the whole code: "de_AT" becomes "de",
// "fr" stays "fr".
std::string languagePart(const std::string& code) { return code.substr(0, code.find('_')); }

}  // namespace

std::vector<std::string> translatedLanguages() {
    std::vector<std::string> codes;
    for (const Language& l : kLanguages)
        if (std::string(l.code) != "en") codes.push_back(l.code);
    return codes;
}

const char* languageFor(int choice, const std::vector<std::string>& preferred) {
    if (choice >= 1 && choice <= kLanguageCount) return kLanguages[choice - 1].code;
    // The order of preference outranks exactness: for "pt_PT" then "en", the first entry already
    // matches "pt_BR" by language, so English is not reached.
    for (const std::string& raw : preferred) {
        std::string wanted = normalised(raw);
        for (const Language& l : kLanguages)
            if (wanted == l.code) return l.code;
        for (const Language& l : kLanguages)
            if (languagePart(wanted) == languagePart(l.code)) return l.code;
    }
    return kLanguages[0].code;
}

void applyLanguage(engine::World& world) {
    int choice = world.prefs().getInt(kLanguageKey);
    world.texts().use(languageFor(choice, choice == 0 ? engine::preferredLanguages() : std::vector<std::string>{}));
}

}  // namespace game

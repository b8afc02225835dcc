// The languages the game speaks and which one it shows: the one stored under "language"
// (0 follows the device's preferred languages, 1 to 6 pick one of kLanguages), set on
// the grown-ups' screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace game {

struct Language {
    const char* code;  // the catalogue's name: assets' locale/<code>.mo
    const char* name;  // in the language itself, as the grown-ups' screen shows it
};
inline constexpr Language kLanguages[] = {
    {"en", "English"}, {"es", "Español"},   {"fr", "Français"},
    {"de", "Deutsch"}, {"pt_BR", "Português (Brasil)"}, {"it", "Italiano"},
};
inline constexpr int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

// Every catalogue's name but English's, whose texts are the game's own.
std::vector<std::string> translatedLanguages();

// The code for a stored `choice`: 1 to 6 pick a language; 0 (or anything else) takes
// the first of `preferred` ("de_AT", "pt-BR", "fr") the game speaks, by its exact code
// and then by its language alone, else English.
const char* languageFor(int choice, const std::vector<std::string>& preferred);

// Shows the stored choice's language from the next frame on.
void applyLanguage(engine::World& world);

}  // namespace game

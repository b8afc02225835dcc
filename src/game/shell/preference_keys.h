// The integers the game keeps between runs; a key never written reads 0.
#pragma once

#include "game/ui/sound_keys.h"  // the two sound switches' keys, with the switches

namespace game {

inline constexpr const char* kGirlKey = "girlSelected";  // the chosen girl, dressed in every level
inline constexpr const char* kLevelKey = "levelSelected";  // the chosen level's number; not read back
inline constexpr const char* kLanguageKey = "language";  // 0 = the device's, 1-6 = kLanguages (language.h)

}  // namespace game

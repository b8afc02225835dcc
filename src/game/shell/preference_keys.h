// The integers the game keeps between runs; a key never written reads 0.
#pragma once

namespace game {

inline constexpr const char* kSoundKey = "bgsound";      // 1 = background music off, 0 = on
inline constexpr const char* kEffectsKey = "fxsound";    // 1 = sound effects off, 0 = on
inline constexpr const char* kGirlKey = "girlSelected";  // the chosen girl, dressed in every level
inline constexpr const char* kLevelKey = "levelSelected";  // the chosen level's number; not read back
inline constexpr const char* kLanguageKey = "language";  // 0 = the device's, 1-6 = kLanguages (language.h)

}  // namespace game

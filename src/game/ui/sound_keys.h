// The stored state of the two sound switches, kept between runs: every menu screen's
// switches write it, and the exit panel plays or silences the music and the effects by it.
#pragma once

namespace game {

inline constexpr const char* kSoundKey = "bgsound";    // 1 = background music off, 0 = on
inline constexpr const char* kEffectsKey = "fxsound";  // 1 = sound effects off, 0 = on

}  // namespace game

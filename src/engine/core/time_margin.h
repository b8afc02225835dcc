// Game time is a sum of float frame times, so "60 frames of 1/60 s" lands a hair either
// side of 1 s. Everything that asks "has this much time passed?" (routine waits, tween
// ends, sound and particle lengths) allows this one margin, so they all agree.
#pragma once

namespace engine {

inline constexpr double kTimeMargin = 1e-5;

}  // namespace engine

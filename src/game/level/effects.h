// The level's cosmetic steps: sounds, particle effects, animations, the completion
// burst and the girl's voice. A fault of the scene in one of them (an unset sound, a
// missing effect child, an empty `explosion`) is reported as one log line and skipped,
// and the stage goes on: a missing sparkle must never stop the chain.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/level/level_core.h"

namespace game {

// Runs one cosmetic step; false when it faulted (reported as `level3.<what>`).
bool cosmetic(LevelCore& level, const char* what, const std::function<void()>& step);

void play(LevelCore& level, const engine::Ref<engine::Sound>& sound);
void stop(LevelCore& level, const engine::Ref<engine::Sound>& sound);
// Plays the sound unless it is playing; true when it started it now.
bool playIfQuiet(LevelCore& level, const engine::Ref<engine::Sound>& sound);
void play(LevelCore& level, const engine::Ref<engine::Particles>& effect);
void stop(LevelCore& level, const engine::Ref<engine::Particles>& effect);

// The particle effect or animation on child `k` of `tool`.
void playChildParticles(LevelCore& level, const engine::Node& tool, size_t k);
void stopChildParticles(LevelCore& level, const engine::Node& tool, size_t k);
void playChildAnimation(LevelCore& level, const engine::Node& tool, size_t k);
void stopChildAnimation(LevelCore& level, const engine::Node& tool, size_t k);

// Completion feedback: one element of `explosion` at random, and the girl's voice.
void playBurst(LevelCore& level);
void speak(LevelCore& level);

}  // namespace game

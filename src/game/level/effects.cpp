/*
 * Runs the level's sounds, particles, animations and voice as steps that may fail without stopping
 * the stage. Each function wraps its work in cosmetic, which passes it to the world's invoke under
 * a label for the report. References and children are looked up inside the step, not before it,
 * because a fault raised outside would reach the caller.
 */
#include "game/level/effects.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "game/level/require.h"
#include "game/level/sounds_managerr.h"

namespace game {

bool cosmetic(LevelCore& level, const char* what, const std::function<void()>& step) {
    return level.world().invoke(&level, what, step);
}

void play(LevelCore& level, const engine::Ref<engine::Sound>& sound) {
    cosmetic(level, "play sound", [&] { sound->play(); });
}

void stop(LevelCore& level, const engine::Ref<engine::Sound>& sound) {
    cosmetic(level, "stop sound", [&] { sound->stop(); });
}

bool playIfQuiet(LevelCore& level, const engine::Ref<engine::Sound>& sound) {
    // Set only after play returns, so a sound already playing and a faulted start both give false.
    // The step must run before cosmetic returns, as it writes this local by reference.
    bool started = false;
    cosmetic(level, "play sound", [&] {
        if (sound->playing()) return;
        sound->play();
        started = true;
    });
    return started;
}

void play(LevelCore& level, const engine::Ref<engine::Particles>& effect) {
    cosmetic(level, "play particles", [&] { effect->play(); });
}

void stop(LevelCore& level, const engine::Ref<engine::Particles>& effect) {
    cosmetic(level, "stop particles", [&] { effect->stop(); });
}

void playChildParticles(LevelCore& level, const engine::Node& tool, size_t k) {
    cosmetic(level, "play particles", [&] { require<engine::Particles>(tool.child(k)).play(); });
}

void stopChildParticles(LevelCore& level, const engine::Node& tool, size_t k) {
    cosmetic(level, "stop particles", [&] { require<engine::Particles>(tool.child(k)).stop(); });
}

void playChildAnimation(LevelCore& level, const engine::Node& tool, size_t k) {
    cosmetic(level, "play animation", [&] { require<engine::Animation>(tool.child(k)).play(); });
}

void stopChildAnimation(LevelCore& level, const engine::Node& tool, size_t k) {
    cosmetic(level, "stop animation", [&] { require<engine::Animation>(tool.child(k)).stop(); });
}

void playBurst(LevelCore& level) {
    cosmetic(level, "explosion", [&] {
        // The upper bound is exclusive: four bursts give a pick of 0 to 3.
        int pick = level.world().random().range(0, int(level.explosion.size()));
        engine::at(level.explosion, pick, "explosion")->play();
    });
}

void speak(LevelCore& level) {
    cosmetic(level, "speakingSound", [&] {
        SoundsManagerr* sounds = SoundsManagerr::instance(level.world());
        // Thrown inside the step, so a scene without the manager loses the voice and the stage
        // goes on.
        if (!sounds) throw engine::SceneFault("there is no SoundsManagerr in this scene");
        sounds->speakingSound();
    });
}

}  // namespace game

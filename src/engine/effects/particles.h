// A particle effect. The engine keeps its timing (play restarts, stop ends emission,
// playing lasts `duration` unless looping) and a small deterministic simulation of the
// live particles, so that headless runs and screenshots are repeatable.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

class Particles : public TickingComponent<Component> {
public:
    // Emission settings, set by the scene.
    std::string picture = "sparkle";
    Colour colour{};
    float duration = 1.0f;     // emission time of one play
    bool loop = false;
    bool playOnEnable = false;
    int burst = 12;            // particles emitted at once when play starts
    float rate = 0;            // particles per second while emitting
    float lifetime = 0.8f;
    float speed = 2.0f;        // world units per second, random direction
    float size = 0.35f;
    float gravity = 0;         // world units per second², downwards
    int sortingOrder = 50;

    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
    };

    void play();
    void stop();
    bool playing() const;
    const std::vector<Particle>& live() const { return live_; }

    void tick(float dt) override;
    const char* typeName() const override { return "Particles"; }
    void describe(nlohmann::json& out) const override;

protected:
    void becameActive() override;
    void becameInactive() override;

private:
    void emit(int count);
    bool emitting_ = false;
    double startTime_ = 0;
    float emitCarry_ = 0;
    std::vector<Particle> live_;
};

}  // namespace engine

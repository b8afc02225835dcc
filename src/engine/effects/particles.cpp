/*
 * Holds a list of particles that play() seeds with a burst and tick() moves, ages, removes and
 * tops up. Emission ends by world time measured from startTime_, and emitCarry_ keeps the fraction
 * of a particle owed from one tick to the next. Particles already out live on after stop() or
 * after the duration, while deactivation drops them at once.
 */
#include "engine/effects/particles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/time_margin.h"

namespace engine {


void Particles::becameActive() {
    if (playOnEnable) play();
}

void Particles::becameInactive() {
    emitting_ = false;
    live_.clear();
}

void Particles::play() {
    if (!isActiveAndEnabled()) return;
    emitting_ = true;
    startTime_ = world().time();
    emitCarry_ = 0;
    emit(burst);
}

void Particles::stop() { emitting_ = false; }

bool Particles::playing() const {
    if (!emitting_ || !isActiveAndEnabled()) return false;
    return loop || node().world().time() - startTime_ + kTimeMargin < double(duration);
}

void Particles::emit(int count) {
    Vec3 origin = node().position();
    Random& random = world().random();
    for (int i = 0; i < count; ++i) {
        float angle = random.range(0.0f, 6.2831853f);
        float s = speed * random.range(0.4f, 1.0f);
        // The node's position is copied at birth, so particles already out do not follow a moving
        // node.
        live_.push_back({origin.xy(), {std::cos(angle) * s, std::sin(angle) * s}, 0, lifetime * random.range(0.7f, 1.0f)});
    }
}

void Particles::tick(float dt) {
    if (!isActiveAndEnabled()) return;
    for (auto& p : live_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                live_.end());
    // New particles come after the move and the removal, so they start at age 0 and first move in
    // the next tick.
    if (playing() && rate > 0) {
        // With rate 10 and dt 0.25 the carry reaches 2.5: two particles now, 0.5 kept, and three
        // in the next tick.
        emitCarry_ += rate * dt;
        int n = int(emitCarry_);
        emitCarry_ -= float(n);
        emit(n);
    }
}

void Particles::describe(nlohmann::json& out) const {
    out["playing"] = playing();
    out["duration"] = duration;
    out["loop"] = loop;
    out["particles"] = live_.size();
}

}  // namespace engine

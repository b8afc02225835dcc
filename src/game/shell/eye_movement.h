// A pupil that follows the finger: while the pointer is held it drifts toward it at one
// world unit per second, otherwise it glides back to rest in 0.5 s; it never leaves the
// square of half-width 0.07 around its resting local position.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/tweens/tweens.h"

namespace game {

class EyeMovement : public engine::Behaviour {
public:
    static constexpr float kReach = 0.07f;  // local units either way from rest

    engine::Vec3 StartPos{};      // resting local position
    engine::Vec3 clickPosition{}; // the pointer in world units, this frame
    float x = 0, y = 0;           // the clamped local position of this frame

    const char* typeName() const override { return "EyeMovement"; }
    void onCreate() override;
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;

private:
    engine::TweenId glideBack_{};
};

}  // namespace game

// A heartbeat on a button: grow quickly to `intensity` times the rest scale, shrink back
// slowly, rest, and beat again. The rest scale is taken whenever the component is
// enabled, so re-enabling it mid-beat makes the enlarged scale the new rest.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class HeartBeatAnimationEffect : public engine::Behaviour {
public:
    float intensity = 1.1f;  // peak scale factor
    float animSpeed = 1.0f;  // speed factor of the beat
    float delay = 0;         // seconds of rest before each beat

    bool animationFlag = false;  // set when the next beat may start
    float startScaleX = 1, startScaleY = 1;
    float endScaleX = 1, endScaleY = 1;

    const char* typeName() const override { return "HeartBeatAnimationEffect"; }
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;

    engine::Routine animatePulse(engine::NodeRef btn);

private:
    void takeRestScale();
};

}  // namespace game

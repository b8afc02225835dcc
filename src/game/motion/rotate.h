// A constant spin: turns its object by `speed` degrees about its own z axis every
// physics step (50 per second), so the spin does not depend on the frame rate.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class Rotate : public engine::Behaviour {
public:
    float speed = 1.0f;  // degrees per physics step

    const char* typeName() const override { return "Rotate"; }
    void onPhysicsStep() override;
    void fields(engine::FieldVisitor& v) override;
};

}  // namespace game

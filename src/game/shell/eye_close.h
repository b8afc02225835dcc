// The girl's blink: every 2.4 s her closed-eye overlay shows for 0.4 s, for as long as
// the scene lives.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class EyeClose : public engine::Behaviour {
public:
    engine::NodeRef closeEye;  // shown while the eyes are closed

    const char* typeName() const override { return "EyeClose"; }
    void onStart() override;
    void fields(engine::FieldVisitor& v) override;
    void routines(engine::RoutineTable& t) override;

    engine::Routine CloseEye();
};

}  // namespace game

// A periodic jolt: while enabled, its object is punched upward once every 2 s. Disabling
// pauses the object's tweens and ends the jolting, also when it happens during a wait.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class ShakePosition : public engine::Behaviour {
public:
    bool isRunning = false;  // true while the component is enabled

    const char* typeName() const override { return "ShakePosition"; }
    void onEnable() override;
    void onDisable() override;
    void fields(engine::FieldVisitor& v) override;
    void routines(engine::RoutineTable& t) override;

    engine::Routine Waitt();
};

}  // namespace game

// Puts the level controller together from its parts: the core and one part per stage
// family. Each family derives virtually from LevelCore and describes its own fields,
// routines and scene needs in partFields / partRoutines / partCheck; this template
// lists them after the core's, so adding a family is one name in level3's part list.
#pragma once

#include "engine/core/behaviour.h"
#include "game/level/level_core.h"

namespace game {

template <class... Parts>
class LevelParts : public Parts... {
public:
    void fields(engine::FieldVisitor& v) override {
        LevelCore::coreFields(v);
        (Parts::partFields(v), ...);
    }
    void routines(engine::RoutineTable& t) override {
        LevelCore::coreRoutines(t);
        (Parts::partRoutines(t), ...);
    }
    void checkScene(engine::SceneReport& report) override {
        LevelCore::coreCheck(report);
        (Parts::partCheck(report), ...);
    }
};

}  // namespace game

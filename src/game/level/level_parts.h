// Puts the level controller together from its parts: the core and one part per stage
// family. Each family derives virtually from LevelCore and declares its own fields,
// routines, scene checks, per-frame step and tool rows:
//   partFields(v), partRoutines(t), partCheck(report), partUpdate(),
//   static const ToolRows<Family>& toolRows();
// this template lists them after the core's, so adding a family is one name in
// level3's part list (stages/level3.h).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "game/level/level_core.h"
#include "game/level/tool_rows.h"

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
    void onCreate() override {
        LevelCore::onCreate();
        for (const std::string& key : rowsOfTwoFamilies())
            this->world().log().fault("level3 tool rows", key + " matches rows of two stage families");
    }
    void onUpdate() override {
        LevelCore::onUpdate();
        (Parts::partUpdate(), ...);
    }

    void pressTool(engine::Node& tool, const engine::Component& by) override {
        (applyToolRows(static_cast<Parts&>(*this), Parts::toolRows().press, tool, by), ...);
    }
    void releaseTool(engine::Node& tool, const engine::Component& by) override {
        (applyToolRows(static_cast<Parts&>(*this), Parts::toolRows().release, tool, by), ...);
    }
    void toolContact(LevelCore::Contact moment, engine::Node& self, engine::Node& other) override {
        bool begin = moment == LevelCore::Contact::Begin;
        (applyContactRows(static_cast<Parts&>(*this),
                          begin ? Parts::toolRows().contactBegin : Parts::toolRows().contactContinue, self, other),
         ...);
    }
    void checkToolRows(engine::Node& tool, engine::SceneReport& report) override {
        (checkRowColliders(static_cast<Parts&>(*this), Parts::toolRows(), tool, report), ...);
    }

    // The names and tags that rows of two families match. Empty, or the order of the
    // families in the part list would decide what a press does.
    static std::vector<std::string> rowsOfTwoFamilies() {
        std::vector<std::set<std::string>> keys = {rowKeys(Parts::toolRows())...};
        std::vector<std::string> twice;
        for (size_t a = 0; a < keys.size(); ++a)
            for (size_t b = a + 1; b < keys.size(); ++b)
                for (const std::string& key : keys[a])
                    if (keys[b].count(key)) twice.push_back(key);
        return twice;
    }
};

}  // namespace game

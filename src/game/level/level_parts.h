// Puts the level controller together from its parts: the core and one part per stage
// family. Each family derives virtually from LevelCore and declares its own plan (what
// it plays in a scene, which the scene's builder fills in), fields, routines, scene
// checks, per-frame step and tool rows:
//   partPlan() (a plan with stages() and handsOn()), partFields(v), partRoutines(t),
//   partCheck(report), partUpdate(), static const ToolRows<Family>& toolRows();
// this template lists them after the core's, so adding a family is its folder, one name
// in level3's part list (stages/level3.h) and the scene builders that fill its plan.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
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
        checkPlanNames(report);
    }
    std::vector<std::string> stages() const override {
        std::vector<std::string> out;
        if (std::string_view opening = this->levelPlan.openingStage(); !opening.empty()) out.emplace_back(opening);
        (append(out, Parts::partPlan().stages()), ...);
        return out;
    }
    void onCreate() override {
        LevelCore::onCreate();
        for (const std::string& key : rowsOfTwoFamilies())
            this->world().log().fault("level3 tool rows", key + " matches rows of two stage families");
        for (const std::string& row : pressRowsWithoutWayBack())
            this->world().log().fault("level3 tool rows", row);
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
    LevelCore::Motion toolMotion(const engine::Node& tool) const override {
        std::optional<LevelCore::Motion> motion;
        ((motion = motion ? motion : motionOf(Parts::toolRows(), tool)), ...);
        return motion.value_or(LevelCore::Motion::FollowsFinger);
    }

    // The press rows of every family that leave a collider enabled after the release.
    static std::vector<std::string> pressRowsWithoutWayBack() {
        std::vector<std::string> out;
        (append(out, game::pressRowsWithoutWayBack(Parts::toolRows())), ...);
        return out;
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

private:
    // The opening and every routine a plan hands on to must be in the routine table, and
    // every shared field the plan says the scene sets in the field list: a misspelt name
    // would only stop the chain, or leave a field unchecked, while the child plays.
    void checkPlanNames(engine::SceneReport& report) {
        engine::RoutineTable table;
        routines(table);
        std::vector<std::string> chained;
        if (std::string_view opening = this->levelPlan.openingStage(); !opening.empty()) chained.emplace_back(opening);
        (append(chained, Parts::partPlan().handsOn()), ...);
        for (const std::string& name : chained)
            if (!table.find(name))
                report.fault(this->node(), "level3's plan hands on to \"" + name + "\", which is no routine of level3");
        engine::FieldList list;
        fields(list);
        for (const std::string& field : this->levelPlan.sets)
            if (!list.find(field))
                report.fault(this->node(), "level3's plan says the scene sets \"" + field + "\", which is no field of level3");
    }

    static void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
};

}  // namespace game

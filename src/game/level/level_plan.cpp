/*
 * Adds field names to a plan without duplicates and maps its opening to a routine name.
 */
#include "game/level/level_plan.h"

#include <algorithm>

namespace game {

void LevelPlan::set(std::initializer_list<std::string_view> fields) {
    for (std::string_view field : fields)
        if (!needs(field)) sets.emplace_back(field);
}

bool LevelPlan::needs(std::string_view field) const {
    return std::find(sets.begin(), sets.end(), field) != sets.end();
}

std::string_view LevelPlan::openingStage() const {
    switch (opening) {
        case Opening::DecorationBoard: return "decGridCome";
        case Opening::FirstGrid: return "";
        case Opening::SpaChain: break;
    }
    // Sits after the switch so a value outside the enum also yields a routine name.
    return "groupCome1";
}

}  // namespace game

/*
 * Turns a plan's flags into the names of its starting steps, appended group by group in the order
 * the flags are tested; with no flag set the list is empty.
 */
#include "game/stages/styling/styling_plan.h"

namespace game {

std::vector<std::string> StylingPlan::stages() const {
    std::vector<std::string> out;
    if (styling)
        out.insert(out.end(), {"HairStylestyleSelect", "brushRubbing1", "HairColorSelect", "brushRubbing2",
                               "curlerTouch", "shinerRub", "removerHRub", "decGridCome"});
    if (makeUp) out.insert(out.end(), {"makeUpClick", "brushRub", "LensApply", "tickBtnMPress"});
    if (dressUp) out.push_back("ApplyDress");
    if (dressTicks) out.push_back("tickBtnDPress");
    return out;
}

}  // namespace game

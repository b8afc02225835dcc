/*
 * Turns the plan's two flags into a list of stage names, which stays empty when both are off.
 */
#include "game/stages/nails/nail_plan.h"

namespace game {

std::vector<std::string> NailPlan::stages() const {
    std::vector<std::string> out;
    if (nailCare)
        out.insert(out.end(), {"nailCuttingWorking", "circleAppear1", "nailCutterBlink", "circleAppear2",
                               "filerBlink", "circleAppear3"});
    // Nail care needs the board even with its flag unset; with both flags set the name is still
    // added once.
    if (board || nailCare) out.push_back("decGridCome");
    if (nailCare)
        out.insert(out.end(), {"nailColorClick", "brushRubNail", "decApply", "NailShapeWorking", "brushSBlink",
                               "shadowSCome", "filerSBlink", "shapeDone", "tickNailDecoPress"});
    return out;
}

}  // namespace game

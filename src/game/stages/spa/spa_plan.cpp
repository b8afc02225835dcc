/*
 * Turns the plan's flags and branch names into two lists of stage names, one built from the flags
 * alone and the other from the branch fields. Neither changes the plan.
 */
#include "game/stages/spa/spa_plan.h"

namespace game {

std::vector<std::string> SpaPlan::stages() const {
    std::vector<std::string> out;
    if (!washing) return out;
    out.push_back(hairSpa ? "shampooBlink" : "soapBlink");
    out.insert(out.end(), {"showerBlink2", "towelBlink", "brushMBlink"});
    if (!hairSpa) return out;
    out.push_back("dryerBlink");
    if (cutsHair) out.insert(out.end(), {"scissorBlink", "combBlink"});
    out.insert(out.end(), {"oilBlink", "handIndiOil"});
    if (hasSteamer) out.insert(out.end(), {"steamerIndi", "steamerDone"});
    out.push_back("hairStyleWorkingCome");
    return out;
}

std::vector<std::string> SpaPlan::handsOn() const {
    std::vector<std::string> out;
    // An empty name means the chain ends there, so it is left out; a name set on two branches is
    // listed twice.
    for (const std::string* next : {&firstWash, &afterFirstRinse, &afterSecondRinse, &afterFirstTowel,
                                    &afterSecondTowel, &afterDryer, &afterMassage})
        if (!next->empty()) out.push_back(*next);
    return out;
}

}  // namespace game

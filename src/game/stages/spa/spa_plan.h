// What the spa stages play in a scene: the washing chain, the hair spa's care or the
// hand spa, and the next stage at each branch of the chain. The scene's builder fills
// it in as it builds the tools (content/common/level_kit_spa.h, level_kit_hair_care.h);
// a scene that builds none of them leaves it as it is, and no spa stage plays.
#pragma once

#include <string>
#include <vector>

namespace game {

struct SpaPlan {
    bool washing = false;        // plays the washing chain (tray, foam layers, rinse, towel)
    bool hairSpa = false;        // washes and cares for the hair: shampoo, dryer, oil, massage
    bool handSpa = false;        // lays the hand on the table and washes it with the soap
    bool hasSteamer = false;     // the steamer ends the hair care
    bool cutsHair = false;       // scissors, comb and the damaged hair
    bool oilGrowth = false;      // the massage spreads the oil layer and heals the damaged hair
    bool dryerAirStays = false;  // after drying the air stays in view, still
    // The foam brush sits in a holder inside its slot, so its highlight shines from the
    // slot's parent, where the slot's own picture is.
    bool brushInHolder = false;
    // The next stage at each branch of the chain ("" ends the chain there).
    std::string firstWash = {};
    std::string afterFirstRinse = "towelBlink";
    std::string afterSecondRinse = "towelBlink";
    std::string afterFirstTowel = {};
    std::string afterSecondTowel = {};
    std::string afterDryer = {};
    std::string afterMassage = {};

    // The stages this plan plays, in the order the chain reaches them.
    std::vector<std::string> stages() const;
    // The routines the plan's branches hand on to, each by the name the chain starts.
    std::vector<std::string> handsOn() const;
};

}  // namespace game

// What differs between the level scenes, in one table: how the level opens, which core
// fields the scene sets, which stage families it plays and the per-scene values and
// branches of their stages. The controller reads its scene's row once, when the level
// starts; stage code asks the row (`profile().hasSteamer`), never the scene's name. A
// scene not in the table plays as "any other level": the spa chain's opening, nothing
// required of it, and each column's default.
#pragma once

#include <string_view>
#include <vector>

namespace game {

struct SceneProfile {
    // The level opening, by scene name as the level's rules state it: the decoration
    // board's tab bar, item grid 0, or the spa chain.
    enum class Opening { SpaChain, DecorationBoard, FirstGrid };

    std::string_view scene;  // empty for a scene not in the table
    Opening opening = Opening::SpaChain;
    // The core's shared fields this scene sets; every other one may stay unset.
    std::vector<std::string_view> sets = {};

    // The spa family.
    bool washing = false;     // plays the washing chain (tray, foam layers, rinse, towel)
    bool hairSpa = false;     // washes and cares for the hair: shampoo, sponge, dryer, oil
    bool handSpa = false;     // lays the hand on the table and washes it with the soap
    bool hasSteamer = false;  // the steamer ends the hair care
    bool cutsHair = false;    // scissors, comb and the damaged hair
    bool oilGrowth = false;   // the massage spreads the oil layer and heals the damaged hair
    bool dryerAirStays = false;    // after drying the air stays in view, still
    bool brushRaysOnSlot = false;  // the foam brush's highlight shines from its own slot
    // The next stage at each branch of the chain ("" ends the chain there).
    std::string_view firstWash = {};
    std::string_view afterFirstRinse = "towelBlink";
    std::string_view afterSecondRinse = "towelBlink";
    std::string_view afterFirstTowel = {};
    std::string_view afterSecondTowel = {};
    std::string_view afterDryer = {};
    std::string_view afterMassage = {};

    // True when the scene must set the core's shared field `field`.
    bool needs(std::string_view field) const;
};

// The row of `scene`; the default row for a scene not in the table.
const SceneProfile& sceneProfile(std::string_view scene);

}  // namespace game

/*
 * Builds the table of level scenes and finds a scene's row by name. The rows are assembled from
 * shared pieces, with washingAnd supplying the common field names and hairSpa the common stage
 * links, and each scene then adds its own differences. Lookups hand out references to static data,
 * which the level controller keeps as a pointer.
 */
#include "game/level/scene_profile.h"

#include <algorithm>
#include <initializer_list>

namespace game {

bool SceneProfile::needs(std::string_view field) const {
    // An exact, case-sensitive match; a row with no sets requires nothing.
    return std::find(sets.begin(), sets.end(), field) != sets.end();
}

namespace {

using Opening = SceneProfile::Opening;

// The washing chain's objects, which the nail and styling stages reach too, and more.
std::vector<std::string_view> washingAnd(std::initializer_list<std::string_view> more) {
    // The views point at string literals, which live as long as the program, so storing them in
    // the table is sound. Level5 ends up with these six names plus "hand".
    std::vector<std::string_view> fields = {"group1", "table", "foam", "foam2", "waterDrops", "bubbles"};
    fields.insert(fields.end(), more);
    return fields;
}

// The two hair spas share their washing chain and their ends.
SceneProfile hairSpa(std::string_view scene, std::initializer_list<std::string_view> more) {
    // Links not named here keep the struct's defaults: afterFirstRinse stays "towelBlink", while
    // afterSecondRinse is replaced by "dryerBlink". The afterDryer and afterMassage links start
    // empty, and rows() fills them for each scene.
    return {.scene = scene,
            .sets = washingAnd(more),
            .washing = true,
            .hairSpa = true,
            .firstWash = "shampooBlink",
            .afterSecondRinse = "dryerBlink",
            .afterFirstTowel = "brushMBlink",
            .afterSecondTowel = "brushMBlink"};
}

std::vector<SceneProfile> rows() {
    SceneProfile level1 = hairSpa("level1", {"tableF", "lowerStyle"});
    level1.hasSteamer = true;
    level1.afterDryer = "oilBlink";
    level1.afterMassage = "steamerIndi";

    SceneProfile level2 = hairSpa("level2", {"tableF", "lowerStyle", "combSound"});
    level2.cutsHair = true;
    level2.oilGrowth = true;
    level2.dryerAirStays = true;
    level2.afterDryer = "scissorBlink";
    level2.afterMassage = "hairStyleWorkingCome";

    return {
        level1,
        level2,
        {.scene = "level3", .opening = Opening::FirstGrid, .sets = {"DecoGrid"}},
        {.scene = "level4", .opening = Opening::DecorationBoard},
        {.scene = "level5",
         .sets = washingAnd({"hand"}),
         .washing = true,
         .handSpa = true,
         .brushRaysOnSlot = true,
         .firstWash = "soapBlink",
         .afterFirstTowel = "brushMBlink",
         .afterSecondTowel = "nailCuttingWorking"},
    };
}

}  // namespace

const SceneProfile& sceneProfile(std::string_view scene) {
    static const SceneProfile anyOther{};
    static const std::vector<SceneProfile> table = rows();
    for (const SceneProfile& row : table)
        if (row.scene == scene) return row;
    // Returned by reference, so the fallback has to be static like the table.
    return anyOther;
}

}  // namespace game

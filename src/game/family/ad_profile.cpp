/*
 * Resolves the advertising profile from the stored choice or, failing that, the setting, and
 * writes the choice back. The profile is looked up afresh on each call, so a stored change is seen
 * by the next caller.
 */
#include "game/family/ad_profile.h"

#include <string>

#include "engine/ads/ad_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

namespace game {

AdProfile adProfile(engine::World& world) {
    engine::Preferences& prefs = world.prefs();
    // A stored 1 means families and any other stored number means standard; the setting is not
    // consulted once the key exists.
    if (prefs.has(kAdProfileKey)) return prefs.getInt(kAdProfileKey) == 1 ? AdProfile::Families : AdProfile::Standard;
    // The match is exact: "Standard" with a capital gives families.
    return world.settings().getString(engine::ads::setting::kProfile) == "standard" ? AdProfile::Standard
                                                                                    : AdProfile::Families;
}

void checkAdProfileSetting(engine::World& world) {
    std::string setting = world.settings().getString(engine::ads::setting::kProfile);
    if (setting == "standard" || setting == "families") return;
    world.log().warn(std::string("ads: setting ") + engine::ads::setting::kProfile + " is '" + setting +
                     "', not standard or families; using families");
}

void storeAdProfile(engine::World& world, AdProfile profile) {
    world.prefs().setInt(kAdProfileKey, profile == AdProfile::Families ? 1 : 0);
}

const char* adProfileName(AdProfile profile) { return profile == AdProfile::Families ? "families" : "standard"; }

}  // namespace game

/*
 * Resolves the ad profile from two sources, the stored choice first and the setting second, and
 * writes the choice back. The resolver is silent; the check walks the same sources only to log,
 * and changes neither. Both sides share one encoding, so the 0 or 1 written here is what the
 * resolver reads next time.
 */
#include "game/family/ad_profile.h"

#include <string>

#include "engine/ads/ad_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"

namespace game {

AdProfile adProfile(engine::World& world) {
    engine::Preferences& prefs = world.prefs();
    // Only 0 selects standard, so a stored 2 or -1 gives families.
    if (prefs.has(kAdProfileKey)) return prefs.getInt(kAdProfileKey) == 0 ? AdProfile::Standard : AdProfile::Families;
    // Must come before the setting: otherwise a damaged choice would pass for one never made, and
    // a "standard" setting would win.
    if (prefs.unreadable(kAdProfileKey)) return AdProfile::Families;
    // The match is exact, so "Standard" gives families.
    return world.settings().getString(engine::ads::setting::kProfile) == "standard" ? AdProfile::Standard
                                                                                    : AdProfile::Families;
}

void checkAdProfile(engine::World& world) {
    engine::Log& log = world.log();
    std::string setting = world.settings().getString(engine::ads::setting::kProfile);
    if (setting != "standard" && setting != "families")
        log.warn(std::string("ads: setting ") + engine::ads::setting::kProfile + " is '" + setting +
                 "', not standard or families; using families");
    engine::Preferences& prefs = world.prefs();
    if (prefs.has(kAdProfileKey)) {
        int stored = prefs.getInt(kAdProfileKey);
        if (stored != 0 && stored != 1)
            log.warn(std::string("ads: the stored ") + kAdProfileKey + " is " + std::to_string(stored) +
                     ", neither 0 (standard) nor 1 (families); using families");
    } else if (prefs.unreadable(kAdProfileKey)) {
        log.warn(std::string("ads: the stored ") + kAdProfileKey + " cannot be read; using families");
    }
}

void storeAdProfile(engine::World& world, AdProfile profile) {
    world.prefs().setInt(kAdProfileKey, profile == AdProfile::Families ? 1 : 0);
}

const char* adProfileName(AdProfile profile) { return profile == AdProfile::Families ? "families" : "standard"; }

}  // namespace game

// Which advertising the game shows: "standard", or "families" (every request
// child-directed and capped at rating G, no app-open ads, interstitials only at natural
// breaks, the banner on menus only). The setting ads.profile gives the default; a choice
// made on the grown-ups' screen is stored and wins over it.
#pragma once

#include "engine/core/world.h"

namespace game {

enum class AdProfile { Standard, Families };

// The stored choice: 0 = standard, 1 = families; never written, the setting decides.
inline constexpr const char* kAdProfileKey = "adProfile";

// An unknown setting means the families profile: a misspelt wish for child-safe ads
// must not bring the standard ones.
AdProfile adProfile(engine::World& world);
// One warning when the setting is neither "standard" nor "families".
void checkAdProfileSetting(engine::World& world);
void storeAdProfile(engine::World& world, AdProfile profile);
const char* adProfileName(AdProfile profile);

}  // namespace game

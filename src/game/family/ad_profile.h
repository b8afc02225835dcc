// Which advertising the game shows: "standard", or "families" (every request
// child-directed and capped at rating G, no app-open ads, interstitials only at natural
// breaks, the banner on menus only). The setting ads.profile gives the default; a choice
// made on the grown-ups' screen is stored and wins over it. Whatever cannot be read for
// sure (a stored value that is not 0 or 1, a broken file) means families: a slip must
// never bring the standard ads to a family that chose otherwise.
#pragma once

#include "engine/core/world.h"

namespace game {

enum class AdProfile { Standard, Families };

// The stored choice: 0 = standard, 1 = families; never written, the setting decides.
inline constexpr const char* kAdProfileKey = "adProfile";

// An unknown setting means the families profile: a misspelt wish for child-safe ads
// must not bring the standard ones.
AdProfile adProfile(engine::World& world);
// One warning when the setting is neither "standard" nor "families", and one when the
// stored choice is neither 0 nor 1 or cannot be read.
void checkAdProfile(engine::World& world);
void storeAdProfile(engine::World& world, AdProfile profile);
const char* adProfileName(AdProfile profile);

}  // namespace game

// The engine's settings, one line each; a layer above adds its own table with declare().
#include "engine/storage/settings.h"

namespace engine {

const std::vector<SettingSpec>& engineSettings() {
    static const std::vector<SettingSpec> table = {
        {"app.packageId", "com.sparklesalon.game"},
        {"store.rateUrl", "https://play.example.com/store/apps/details?id="},
        {"store.moreGamesUrl", "https://play.example.com/store/apps/developer?id=Sparkle+Salon+Studio"},
    };
    return table;
}

}  // namespace engine

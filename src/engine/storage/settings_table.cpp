// The engine's settings, one line each; a layer above adds its own table with declare().
#include "engine/storage/settings.h"

namespace engine {

const std::vector<SettingSpec>& engineSettings() {
    static const std::vector<SettingSpec> table = {
        {"app.packageId", "com.sparklesalon.game"},
        {"store.rateUrl", "https://play.example.com/store/apps/details?id="},
        // Empty until a store page is set: the more-games button then opens nothing.
        {"store.moreGamesUrl", ""},
    };
    return table;
}

}  // namespace engine

/*
 * Supplies the default of each advertising setting as one shared table, which the simulated
 * network declares to the world's settings when it is constructed and later reads back by key.
 */
#include "engine/ads/ad_settings.h"

namespace engine::ads {

const std::vector<SettingSpec>& adSettings() {
    // Built on the first call and kept until the program exits, so a caller may hold the returned
    // reference; the language runs this construction once even if several threads arrive together.
    static const std::vector<SettingSpec> table = {
        {setting::kBannerUnit, "sim-pub-0000000000000000/banner-0000000001"},
        {setting::kInterstitialUnit, "sim-pub-0000000000000000/interstitial-0000000002"},
        {setting::kRewardedUnit, "sim-test-0000000000000000/rewarded-0000000003"},
        {setting::kRewardedInterstitialUnit, "sim-test-0000000000000000/rewarded-interstitial-0000000004"},
        {setting::kAppOpenUnit, "sim-test-0000000000000000/app-open-0000000005"},
        {setting::kTestDevice, "SIM-TEST-DEVICE-0000-0000-0000"},
        {setting::kKeyword, "kids-beauty-salon-game"},
        {setting::kProfile, "standard", "families"},
        {setting::kFill, "always"},
        {setting::kFillRate, 0.8},
        {setting::kFillSeed, 1},
        {setting::kLatency, 0.5},
        {setting::kErrorCode, 3},
        {setting::kErrorMessage, "No fill."},
        {setting::kInspectorError, ""},
        {setting::kRewardAmount, 10.0},  // a reward may be fractional
        {setting::kRewardType, "coins"},
        {setting::kPaidCurrency, "USD"},
        {setting::kPaidValue, 1200},
    };
    return table;
}

}  // namespace engine::ads

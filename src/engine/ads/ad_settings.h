// The advertising settings: the ad unit identifiers, the test device and the request
// keyword the game uses, and how the simulated network behaves. The defaults are plainly
// fake identifiers, so no default build can ever ask a real network for an ad.
#pragma once

#include <vector>

#include "engine/storage/settings.h"

namespace engine::ads {

namespace setting {
inline constexpr const char* kBannerUnit = "ads.bannerUnitId";
inline constexpr const char* kInterstitialUnit = "ads.interstitialUnitId";
inline constexpr const char* kRewardedUnit = "ads.rewardedUnitId";
inline constexpr const char* kRewardedInterstitialUnit = "ads.rewardedInterstitialUnitId";
inline constexpr const char* kAppOpenUnit = "ads.appOpenUnitId";
inline constexpr const char* kTestDevice = "ads.testDeviceId";
inline constexpr const char* kKeyword = "ads.requestKeyword";
// "standard" or "families" (child-directed, G-rated, ads only at natural breaks); the
// grown-ups' screen may store another choice over it. Standard when settings.json does
// not name it; families when the file is there but its word cannot be trusted.
inline constexpr const char* kProfile = "ads.profile";
// "always", "never", "rate" (each load fills with probability ads.fillRate, seeded by
// ads.fillSeed) or "empty" (answers with neither an ad nor an error).
inline constexpr const char* kFill = "ads.fill";
inline constexpr const char* kFillRate = "ads.fillRate";
inline constexpr const char* kFillSeed = "ads.fillSeed";
// Seconds of game time before any answer of the network arrives.
inline constexpr const char* kLatency = "ads.loadLatency";
inline constexpr const char* kErrorCode = "ads.errorCode";
inline constexpr const char* kErrorMessage = "ads.errorMessage";
// Empty: the inspector opens; otherwise the error it answers with.
inline constexpr const char* kInspectorError = "ads.inspectorError";
inline constexpr const char* kRewardAmount = "ads.rewardAmount";
inline constexpr const char* kRewardType = "ads.rewardType";
inline constexpr const char* kPaidCurrency = "ads.paidCurrency";
inline constexpr const char* kPaidValue = "ads.paidValueMicros";
}  // namespace setting

const std::vector<SettingSpec>& adSettings();

}  // namespace engine::ads

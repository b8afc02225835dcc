// The small value types the advertising SDK hands to its callers: errors, paid-event
// values, rewards, application states. Plain copyable data, safe to pass between the
// SDK's worker thread and the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ads {

// An error reported by the SDK (load, show, inspector): a code and a readable message.
struct AdError {
    int code = 0;
    std::string message;
};

// The value of a paid event: the currency code and the amount in micros of that currency.
struct AdValue {
    std::string currencyCode;
    int64_t value = 0;
};

// What a rewarded ad grants when it is watched to the end.
struct Reward {
    std::string type;
    double amount = 0;
};

// The application's state as the SDK's foreground/background notice reports it.
enum class AppState { Foreground, Background };
const char* appStateName(AppState state);

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class Orientation { Portrait, Landscape };
enum class AdPosition { Top, Bottom };
// How requests treat the audience as children; Unspecified leaves it to the account.
enum class ChildDirectedTreatment { Unspecified, Yes, No };

// Applied to every request made after it is set.
struct RequestConfiguration {
    ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
    // The highest content rating an ad may have ("G", "PG", "T", "MA"); empty: no cap.
    std::string maxAdContentRating;
};

// One ad request: the keywords it carries.
struct AdRequest {
    std::vector<std::string> keywords;
};

// A banner's size in screen pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

}  // namespace engine::ads

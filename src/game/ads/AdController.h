// The game's single advertising controller: starts the advertising SDK, keeps a banner
// at the top and an interstitial ready for the next level, and offers rewarded,
// rewarded-interstitial and app-open ads, the ad inspector and the consent scene to the
// scene's buttons. Every step is logged as one plain line.
//
// It lives for the whole run: the first copy survives scene loads and later copies
// destroy themselves. The SDK answers on its own callback thread; every answer is posted
// to the SDK's main-thread queue and handled there (the next frame), so the controller's
// fields, its hooks and the scene are only ever touched on the main thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"
#include "game/ads/AdEventHook.h"

namespace engine::ads {
class BannerAd;
class FullScreenAd;
}  // namespace engine::ads

namespace game {

class AdController : public engine::Behaviour {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // How long a loaded app-open ad stays usable.
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    // The surviving controller, or null when none is alive.
    static AdController* Instance() { return instance_; }

    AdController();
    const char* typeName() const override { return "AdController"; }
    void onCreate() override;
    void onStart() override;
    void fields(engine::FieldVisitor& v) override;

    void RequestBannerAd();
    void ShowBannerAd();
    void RemoveBannerAd();
    void DestroyBannerAd();

    void RequestAndLoadInterstitialAd();
    // Shows the interstitial if one can be shown; in any case loads a fresh one 3 s later.
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    bool IsAppOpenAdAvailable() const;
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();

    void OnAppStateChanged(engine::ads::AppState state);
    void OpenAdInspector();
    void LoadConsentScene();
    void setAdOpenBoolOn();

    // Hooks set by the scene, run on the main thread after the event's log line.
    AdEventHook OnAdLoadedEvent;
    AdEventHook OnAdFailedToLoadEvent;
    AdEventHook OnAdOpeningEvent;
    AdEventHook OnAdClosedEvent;

    // The loaded ads, at most one of each kind; empty when none is loaded.
    TimePoint appOpenExpireTime{};
    std::shared_ptr<engine::ads::FullScreenAd> appOpenAd;
    std::shared_ptr<engine::ads::BannerAd> bannerView;
    std::shared_ptr<engine::ads::FullScreenAd> interstitialAd;
    std::shared_ptr<engine::ads::FullScreenAd> rewardedAd;
    std::shared_ptr<engine::ads::FullScreenAd> rewardedInterstitialAd;

    // Log texts of one full-screen kind, exactly as the game logs them.
    struct Texts;

protected:
    void detached() override;

private:
    void PrintStatus(const std::string& text);
    engine::ads::AdRequest CreateAdRequest() const;
    engine::Routine reloadInterstitial();
    void requestFullScreen(engine::ads::AdFormat format, const char* unitSetting, const Texts& texts,
                           std::shared_ptr<engine::ads::FullScreenAd> AdController::*field,
                           void (AdController::*destroyFirst)());
    void subscribe(engine::ads::FullScreenAd& ad, const Texts& texts);
    void showRewarded(std::shared_ptr<engine::ads::FullScreenAd>& ad, const Texts& texts);

    static inline AdController* instance_ = nullptr;
    // Points at this controller until it goes; the SDK's queued answers check it first.
    std::shared_ptr<AdController*> alive_;
    bool copy_ = false;  // a later scene's copy, on its way out
    int appStateSubscription_ = 0;
};

}  // namespace game

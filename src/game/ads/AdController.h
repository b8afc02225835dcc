// The game's single advertising controller: starts the advertising SDK, keeps a banner
// at the top and an interstitial ready for the next level, and offers rewarded,
// rewarded-interstitial and app-open ads, the ad inspector and the consent scene to the
// scene's buttons. Every step is logged as one plain line.
//
// The ad profile (game/family/ad_profile.h) shapes all of it, from the moment it is
// switched: what was loaded under the other profile is dropped and asked for again, so
// nothing loaded under one is ever shown under the other. With "families" every
// request is child-directed and capped at rating G, no app-open ad is asked for, a level
// starts without an interstitial (one is offered at the break after a finished level
// instead, at most one per two levels and never within 60 s of the last), the banner
// shows on menus only and never beside a full-screen ad, and a tap on a full-screen ad's
// body does nothing. In both profiles an ad's click-through waits for the parental gate.
//
// It lives for the whole run: the first copy survives scene loads and later copies
// destroy themselves. The SDK answers on its own callback thread; every answer is posted
// to the SDK's main-thread queue and handled there (the next frame), so the controller's
// fields, its hooks and the scene are only ever touched on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/routines/routine.h"
#include "game/ads/AdEventHook.h"
#include "game/family/ad_profile.h"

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

    // The surviving controller of `world` (the first one wins), or null when none is alive.
    static AdController* Instance(engine::World& world) { return world.instances().get<AdController>(); }
    // The same in the program's one world, for callers outside the scripts (World::newest).
    static AdController* Instance() {
        engine::World* world = engine::World::newest();
        return world ? Instance(*world) : nullptr;
    }

    AdController();
    const char* typeName() const override { return "AdController"; }
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;

    void RequestBannerAd();
    void ShowBannerAd();
    void RemoveBannerAd();
    void DestroyBannerAd();

    void RequestAndLoadInterstitialAd();
    // Shows the interstitial if one can be shown; in any case loads a fresh one 3 s later.
    // While the screen cannot show the level whole (its art still arriving) the ad waits
    // up to kDrawnWithin for it, and is not shown at all when that passes: an ad counted
    // as seen must be seen, and none may pop up later in play.
    void ShowInterstitialAd();
    static constexpr double kDrawnWithin = 1.0;
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

    bool IsAppOpenAdAvailable() const;
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();

    // A natural break: a level was finished and the player is leaving it. With families
    // an interstitial may show here, and `then` (the next scene's load) runs once it has
    // closed; otherwise `then` runs at once.
    void OfferBreakAd(std::function<void()> then);
    static constexpr int kLevelsPerBreak = 2;
    static constexpr double kBreakSpacing = 60;  // seconds of play from one closing

    AdProfile profile() const { return profile_; }

    void OnAppStateChanged(engine::ads::AppState state);
    void OpenAdInspector();
    // The grown-ups' screen, once the parental gate is solved.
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
    engine::Routine showInterstitialWhenDrawn();
    void showInterstitialNow();
    void requestFullScreen(engine::ads::AdFormat format, const char* unitSetting, const Texts& texts,
                           std::shared_ptr<engine::ads::FullScreenAd> AdController::*field,
                           void (AdController::*destroyFirst)());
    void subscribe(engine::ads::FullScreenAd& ad, const Texts& texts);
    void showRewarded(std::shared_ptr<engine::ads::FullScreenAd>& ad, const Texts& texts);
    void applyProfile(AdProfile profile);
    void switchProfile(AdProfile profile);
    void placeBanner();
    void guardClick(engine::ads::AdFormat format, std::function<void()> click);
    void fullScreenOpened();
    void fullScreenGone(bool closed);

    // Points at this controller until it goes; the SDK's queued answers check it first.
    std::shared_ptr<AdController*> alive_;
    bool copy_ = false;  // a later scene's copy, on its way out
    int appStateSubscription_ = 0;

    AdProfile profile_ = AdProfile::Standard;
    // Counts the profile switches: an answer to a request made before the last one is
    // dropped when it arrives.
    int profileEpoch_ = 0;
    bool initialized_ = false;    // the SDK has started: the banner and interstitial were asked for
    std::string scene_;           // the scene the banner was last placed for
    bool fullScreenUp_ = false;   // a full-screen ad is on the screen
    bool bannerHidden_ = false;   // hidden by the families profile's rules
    int finishedLevels_ = 0;      // since the last break ad
    double lastClosed_ = -1e9;    // game time the last full-screen ad closed
    std::function<void()> afterBreak_;
};

// Leaves a finished level for `scene`: after the break ad the controller may show, or at
// once when there is no controller.
void loadAfterBreak(engine::World& world, const std::string& scene);

}  // namespace game

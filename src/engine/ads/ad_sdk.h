// The advertising SDK as the game sees it: start-up, request configuration, banner and
// full-screen ads (interstitial, rewarded, rewarded interstitial, app-open) with their
// events, application state notices, a main-thread queue and an ad inspector. The
// simulated network (simulated_ad_network.h) stands behind it.
//
// Threads: every call is made on the main thread. Every answer (load results, ad events,
// rewards, state notices, the inspector's word) arrives on the SDK's callback thread,
// which may not be the main thread: an answer that touches the game posts an action to
// mainThread(), which the World runs at the start of the next frame.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/ads/main_thread_queue.h"

namespace engine::ads {

using TimePoint = std::chrono::system_clock::time_point;

// Set these before the ad can raise them (before show); they are called on the callback thread.
struct FullScreenAdEvents {
    std::function<void()> opened, closed, impression, clicked;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

// Set these before load; they are called on the callback thread.
struct BannerAdEvents {
    std::function<void()> loaded, opened, closed, impression, clicked;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdValue&)> paid;
};

// A loaded interstitial, rewarded, rewarded-interstitial or app-open ad.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual AdFormat format() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool canShow() const = 0;
    // Covers the screen until the player closes it. An ad that cannot be shown raises
    // failedToShow instead. For the rewarded kinds `onReward` is called, on the callback
    // thread, when the player closes the ad, before the closed event.
    virtual void show(std::function<void(const Reward&)> onReward = {}) = 0;
    // Releases the ad: it can no longer be shown. One on the screen stays there until the
    // player closes it, with its events as usual.
    virtual void destroy() = 0;

    FullScreenAdEvents events;
};

// A banner view: drawn once it has loaded, until hidden or destroyed.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void load(const AdRequest& request) = 0;
    // Throws std::runtime_error once the banner has been destroyed.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    BannerAdEvents events;
};

// The result of a full-screen load: an ad, or an error, or (rarely) neither.
using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
// The inspector's answer: no error when it opened.
using InspectorCallback = std::function<void(std::optional<AdError> error)>;
// Decides what a tap on an ad's body does, on the main thread: `click` is the
// click-through (the click event, the landing page). The guard may make it at once,
// later (after a grown-up's check) or never.
using ClickGuard = std::function<void(AdFormat format, std::function<void()> click)>;

class AdSdk {
public:
    virtual ~AdSdk() = default;

    // Whether the application pauses while in the background (where the platform offers it).
    virtual void setPauseOnBackground(bool pause) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void initialize(std::function<void()> onComplete) = 0;

    // The adaptive banner size for `orientation` at the full screen width.
    virtual AdSize adaptiveBannerSize(Orientation orientation) const = 0;
    virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    // `orientation` matters to app-open ads only.
    virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded,
                      Orientation orientation = Orientation::Portrait) = 0;
    virtual void openAdInspector(InspectorCallback onAnswer) = 0;

    // Application state notices; subscribers are called on the callback thread.
    virtual int subscribeAppState(std::function<void(AppState)> subscriber) = 0;
    virtual void unsubscribeAppState(int subscription) = 0;
    // The platform tells the SDK that the application went to the background or came back.
    virtual void notifyAppState(AppState state) = 0;

    MainThreadQueue& mainThread() { return mainThread_; }

    // Without a guard a tap on an ad clicks through at once.
    void setClickGuard(ClickGuard guard) { clickGuard_ = std::move(guard); }
    // A tap on an ad's body: through the guard when there is one. Main thread.
    void tapped(AdFormat format, std::function<void()> click) {
        if (clickGuard_) clickGuard_(format, std::move(click));
        else if (click) click();
    }

    // The wall clock ads expire on; tests put a clock of their own in.
    TimePoint now() const { return clock_ ? clock_() : std::chrono::system_clock::now(); }
    void setClock(std::function<TimePoint()> clock) { clock_ = std::move(clock); }

    // The World calls this at the start of every frame, on the main thread, with the game
    // time: the answers due by then are delivered, then the main-thread queue runs.
    virtual void beginFrame(double gameTime) = 0;

protected:
    MainThreadQueue mainThread_;

private:
    std::function<TimePoint()> clock_;
    ClickGuard clickGuard_;
};

}  // namespace engine::ads

/*
 * Loads, shows and drops the game's ads through the ad SDK under one of two profiles, Standard or
 * Families. One controller serves the world and is kept across scene loads. SDK events are posted
 * to the main-thread queue, and their handlers reach the controller through alive_, which
 * detached() empties, so late events find nothing to call. The full-screen formats share
 * requestFullScreen() and subscribe() and differ in texts, field and unit setting. afterBreak_
 * holds a scene load back until the ad is gone, and profileEpoch_ marks answers that were asked
 * for under an earlier profile.
 */
#include "game/ads/AdController.h"

#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/ads/ad_sdk.h"
#include "engine/ads/ad_settings.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "game/ads/menu_scene.h"
#include "game/family/parental_gate.h"

namespace game {

using engine::ads::AdError;
using engine::ads::AdFormat;
using engine::ads::AdValue;
using engine::ads::FullScreenAd;
using engine::ads::Reward;
namespace setting = engine::ads::setting;

// The log lines of one full-screen format. Callbacks that run much later keep a pointer to the
// instance, so it must have static lifetime, as the constants below do. Those are filled by
// position and all members have the same type, so a swapped pair would compile and log the wrong
// line.
struct AdController::Texts {
    const char* requesting;
    const char* loadError;
    // For an answer that carries neither an ad nor an error.
    const char* loadEmpty;
    const char* loaded;
    const char* notReady;
    // The amount is appended to this, as the error message is to loadError and failedToShow.
    const char* reward;
    const char* opened;
    const char* closed;
    const char* impression;
    const char* click;
    const char* failedToShow;
    const char* paid;
};

namespace {

// The log texts exactly as the game has always written them, typos included: whoever
// reads the log matches on them.
const AdController::Texts kInterstitial{
    "Requesting Interstitial ad.", "Interstitial ad failed to load with error: ", "Interstitial ad failed to load.",
    "Interstitial ad loaded.", "Interstitial ad is not ready yet.", "",
    "Interstitial ad opening.", "Interstitial ad closed.", "Interstitial ad recorded an impression.",
    "Interstitial ad recorded a click.", "Interstitial ad failed to show with error: ",
    "Interstitial ad received a paid event."};
const AdController::Texts kRewarded{
    "Requesting Rewarded ad.", "Rewarded ad failed to load with error: ", "Rewarded ad failed to load.",
    "Rewarded ad loaded.", "Rewarded ad is not ready yet.", "Rewarded ad granted a reward: ",
    "Rewarded ad opening.", "Rewarded ad closed.", "Rewarded ad recorded an impression.",
    "Rewarded ad recorded a click.", "Rewarded ad failed to show with error: ", "Rewarded ad received a paid event."};
const AdController::Texts kRewardedInterstitial{
    "Requesting Rewarded Interstitial ad.", "Rewarded intersitial ad failed to load with error: ",
    "Rewarded intersitial ad failed to load.", "Rewarded interstitial ad loaded.",
    "Rewarded Interstitial ad is not ready yet.", "Rewarded interstitial granded a reward: ",
    "Rewarded intersitial ad opening.", "Rewarded intersitial ad closed.",
    "Rewarded intersitial ad recorded an impression.", "Rewarded intersitial ad recorded a click.",
    "Rewarded intersitial ad failed to show with error: ", "Rewarded intersitial ad received a paid event."};
const AdController::Texts kAppOpen{
    "Requesting App Open ad.", "App open ad failed to load with error: ", "App open ad failed to load.",
    "App Open ad loaded. Please background the app and return.", "", "",
    "App open ad opened.", "App open ad closed.", "App open ad recorded an impression.",
    "App open ad recorded a click.", "App open ad failed to show with error: ", "App open ad received a paid event."};

constexpr const char* kConsentScene = "ConsentScene";
constexpr const char* kAppOpenPref = "appOpenAd";

// An SDK callback for `handler`: on the SDK's callback thread it only posts; the handler
// runs on the main thread in the next frame, and only if the controller is still there.
template <class... Args, class Handler>
auto onMainThread(engine::ads::MainThreadQueue& queue, const std::shared_ptr<AdController*>& alive, Handler handler) {
    // The queue is held by reference and must outlive the callback. The inner lambda copies the
    // arguments, so an error or value passed by reference is still there when the handler runs
    // after the SDK's call has returned.
    return [&queue, alive, handler](Args... args) {
        queue.post([alive, handler, args...] {
            // Read when the handler runs, not when the event is posted, so a controller that went
            // away in between is noticed.
            AdController* self = *alive;
            if (!self) return;
            self->world().invoke(self, "ad event", [&] { handler(*self, args...); });
        });
    };
}

// A reward amount as a plain decimal number: 10, 2.5.
std::string decimal(double value) {
    // std::to_string would give 10.000000. Fifteen digits also hide binary rounding, so 0.1 prints
    // as 0.1.
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

std::string paidText(const char* kind, const AdValue& value) {
    return std::string(kind) + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.value);
}

std::vector<std::string> hookTexts(const AdEventHook& hook) {
    std::vector<std::string> out;
    for (auto& c : hook.calls) out.push_back(c.text);
    return out;
}

}  // namespace

// Callbacks share this small cell rather than the controller itself: the cell lives as long as any
// callback does, and holds null once the controller is detached.
AdController::AdController() : alive_(std::make_shared<AdController*>(this)) {}

// The first controller of the world holds the place; a later scene's copy goes.
void AdController::onCreate() {
    if (!world().instances().add<AdController>(*this, engine::Instances::Keep::First)) {
        // Makes onStart() and onUpdate() do nothing, should they still run before the node is
        // really gone.
        copy_ = true;
        world().destroy(node());
        return;
    }
    // Made a root first, so that it does not hang under a node of the scene being left.
    node().setParent(nullptr);
    world().keepAcrossLoads(node());
}

void AdController::onStart() {
    if (copy_) return;
    engine::ads::AdSdk& sdk = world().ads();
    sdk.setPauseOnBackground(true);
    checkAdProfile(world());
    // Comes before initialize(), so the request configuration is in place when the first ads are
    // asked for.
    applyProfile(adProfile(world()));
    // The guard outlives the controller in the SDK; once the controller is gone it
    // refuses every click rather than letting one through unchecked.
    sdk.setClickGuard([alive = alive_](AdFormat format, std::function<void()> click) {
        if (AdController* self = *alive) self->guardClick(format, std::move(click));
    });
    // No ad is requested before this answer arrives. Until then initialized_ is false and a
    // profile switch changes only the configuration.
    sdk.initialize(onMainThread<>(sdk.mainThread(), alive_, [](AdController& self) {
        self.PrintStatus("Initialization complete.");
        self.initialized_ = true;
        self.RequestBannerAd();
        self.RequestAndLoadInterstitialAd();
    }));
    appStateSubscription_ = sdk.subscribeAppState(onMainThread<engine::ads::AppState>(
        sdk.mainThread(), alive_, [](AdController& self, engine::ads::AppState state) { self.OnAppStateChanged(state); }));
}

void AdController::onUpdate() {
    if (copy_) return;
    // Polled every frame, so a profile changed anywhere takes effect without telling the
    // controller.
    AdProfile now = adProfile(world());
    if (now != profile_) switchProfile(now);
    if (world().activeScene() != scene_) placeBanner();
}

// The request configuration applies to every request made after it, so a profile
// changed on the grown-ups' screen holds from the next request on.
void AdController::applyProfile(AdProfile profile) {
    profile_ = profile;
    bool families = profile == AdProfile::Families;
    // The whole configuration is sent for either profile, so going back to Standard also sets the
    // child-directed treatment back to Unspecified.
    world().ads().setRequestConfiguration(
        {.childDirected = families ? engine::ads::ChildDirectedTreatment::Yes : engine::ads::ChildDirectedTreatment::Unspecified,
         .testDeviceIds = {"SIMULATOR", world().settings().getString(setting::kTestDevice)},
         .maxAdContentRating = families ? "G" : ""});
    if (families) DestroyAppOpenAd();
    placeBanner();
}

// A switch on the grown-ups' screen: every ad loaded under the old profile goes (one on
// the screen stays until closed), answers still on their way are dropped as they come,
// and the banner and the interstitial are asked for again under the new one.
void AdController::switchProfile(AdProfile profile) {
    // Requests on their way carry the old number: one asked for at epoch 0 and answered at epoch 1
    // is dropped in requestFullScreen().
    ++profileEpoch_;
    DestroyBannerAd();
    DestroyInterstitialAd();
    DestroyAppOpenAd();
    // Rewarded ads are dropped but not asked for again here; their fields stay null until the next
    // RequestAndLoad call for them.
    for (auto* ad : {&rewardedAd, &rewardedInterstitialAd}) {
        if (*ad) (*ad)->destroy();
        *ad = nullptr;
    }
    // Has to stand between the drops and the new requests, which take the configuration in force
    // when they are made.
    applyProfile(profile);
    PrintStatus(std::string("Ad profile is now ") + adProfileName(profile) + "; loaded ads were dropped.");
    // Before initialization there is nothing to ask for yet: the callback in onStart() makes both
    // requests, by then under the new profile.
    if (!initialized_) return;
    RequestBannerAd();
    RequestAndLoadInterstitialAd();
}

// Standard: the banner stays at the top throughout. Families: on menus only, and never
// beside a full-screen ad.
void AdController::placeBanner() {
    // Noted even when there is no banner; otherwise onUpdate() would see a changed scene and call
    // this every frame.
    scene_ = world().activeScene();
    if (!bannerView) return;
    if (profile_ == AdProfile::Standard) {
        // Shows only a banner that this method hid. One hidden by RemoveBannerAd() leaves
        // bannerHidden_ alone and so stays hidden across scene changes under this profile.
        if (bannerHidden_) bannerView->show();
        bannerHidden_ = false;
        return;
    }
    // On the menus only, never in a level or on the grown-ups' screen.
    bannerHidden_ = !MenuScene::shownIn(world()) || fullScreenUp_;
    if (bannerHidden_) bannerView->hide();
    else bannerView->show();
}

// A tap on an ad: with families a full-screen ad's body does nothing at all; every other
// click-through waits for a grown-up.
void AdController::guardClick(AdFormat format, std::function<void()> click) {
    // Returning without calling `click` is what refuses the tap.
    if (profile_ == AdProfile::Families && format != AdFormat::Banner) return;
    behindParentalGate(world(), std::move(click));
}

void AdController::fullScreenOpened() {
    // OfferBreakAd() sets this ahead of the event; for ads shown in other ways this is where it
    // first becomes true.
    fullScreenUp_ = true;
    placeBanner();
}

// The break's load waits for the ad to go, whether it closed or never showed.
void AdController::fullScreenGone(bool closed) {
    fullScreenUp_ = false;
    // A failed show does not count, so it does not start the spacing between breaks anew.
    if (closed) lastClosed_ = world().time();
    placeBanner();
    // Moved out and cleared before the call, because `then` may lead back into OfferBreakAd(),
    // which shows no ad while afterBreak_ is set. The explicit null is needed: a moved-from
    // std::function is not guaranteed to be empty.
    if (auto then = std::move(afterBreak_)) {
        afterBreak_ = nullptr;
        then();
    }
}

void AdController::OfferBreakAd(std::function<void()> then) {
    // `then` runs at once here and whenever no ad is due; otherwise fullScreenGone() runs it after
    // the ad.
    if (profile_ == AdProfile::Standard) {
        if (then) then();
        return;
    }
    // Goes back to 0 only when an ad is shown. If a break is due but no ad is loaded, the count
    // stays at or above kLevelsPerBreak and the next break tries again.
    ++finishedLevels_;
    // Both the count of levels and the time since the last closed ad must be reached. The tests of
    // fullScreenUp_ and afterBreak_ keep a second offer from overwriting a load that is still
    // waiting.
    bool due = finishedLevels_ >= kLevelsPerBreak && world().time() - lastClosed_ >= kBreakSpacing &&
               !fullScreenUp_ && !afterBreak_ && interstitialAd && interstitialAd->canShow();
    if (!due) {
        if (then) then();
        return;
    }
    finishedLevels_ = 0;
    // An empty `then` becomes a function that does nothing, so afterBreak_ reads as set for as
    // long as the ad is awaited.
    afterBreak_ = then ? std::move(then) : [] {};
    fullScreenUp_ = true;  // the banner goes now, not when the opening event arrives
    placeBanner();
    interstitialAd->show();
    PrintStatus("Interstitial ad is shown");
    startRoutine(reloadInterstitial(), "reloadInterstitial");
}

void loadAfterBreak(engine::World& world, const std::string& scene) {
    // The scene name is copied because the load may run long after this function has returned,
    // when the ad closes.
    auto load = [&world, scene] { world.loadScene(scene); };
    // Without a controller in the world there is no ad to wait for and the scene loads directly.
    if (AdController* ads = AdController::Instance(world)) ads->OfferBreakAd(load);
    else load();
}

void AdController::detached() {
    *alive_ = nullptr;
    // 0 stands for no subscription, as in a copy that never subscribed; setting it back to 0 keeps
    // a second call from unsubscribing twice.
    if (appStateSubscription_) world().ads().unsubscribeAppState(appStateSubscription_);
    appStateSubscription_ = 0;
}

void AdController::fields(engine::FieldVisitor& v) {
    v("appOpenAd", appOpenAd != nullptr);
    v("bannerView", bannerView != nullptr);
    v("interstitialAd", interstitialAd != nullptr);
    v("rewardedAd", rewardedAd != nullptr);
    v("rewardedInterstitialAd", rewardedInterstitialAd != nullptr);
    // Seconds since the epoch of the SDK's clock type. DestroyAppOpenAd() does not reset the time,
    // so it means something only while appOpenAd is true.
    v("appOpenExpireTime", std::chrono::duration<double>(appOpenExpireTime.time_since_epoch()).count());
    v("profile", adProfileName(profile_));
    v("finishedLevels", finishedLevels_);
    v("OnAdLoadedEvent", hookTexts(OnAdLoadedEvent));
    v("OnAdFailedToLoadEvent", hookTexts(OnAdFailedToLoadEvent));
    v("OnAdOpeningEvent", hookTexts(OnAdOpeningEvent));
    v("OnAdClosedEvent", hookTexts(OnAdClosedEvent));
}

void AdController::PrintStatus(const std::string& text) { world().log().info(text); }

engine::ads::AdRequest AdController::CreateAdRequest() const {
    return {.keywords = {world().settings().getString(setting::kKeyword)}};
}

// --- Banner --------------------------------------------------------------------------------

void AdController::RequestBannerAd() {
    PrintStatus("Requesting Banner ad.");
    // At most one banner is held: the old one goes before its field is overwritten.
    DestroyBannerAd();
    engine::ads::AdSdk& sdk = world().ads();
    const engine::Camera& camera = world().camera();
    // A square screen counts as portrait.
    auto orientation = camera.screenWidth() > camera.screenHeight() ? engine::ads::Orientation::Landscape
                                                                    : engine::ads::Orientation::Portrait;
    bannerView = sdk.createBanner(world().settings().getString(setting::kBannerUnit),
                                  sdk.adaptiveBannerSize(orientation), engine::ads::AdPosition::Top);
    auto& queue = sdk.mainThread();
    // The handlers are attached before load(), so no event of this banner can come too early for
    // them.
    auto& events = bannerView->events;
    events.loaded = onMainThread<>(queue, alive_, [](AdController& self) {
        self.PrintStatus("Banner ad loaded.");
        self.OnAdLoadedEvent.invoke();
    });
    events.loadFailed = onMainThread<const AdError&>(queue, alive_, [](AdController& self, const AdError& error) {
        self.PrintStatus("Banner ad failed to load with error: " + error.message);
        self.OnAdFailedToLoadEvent.invoke();
    });
    events.opened = onMainThread<>(queue, alive_, [](AdController& self) {
        self.PrintStatus("Banner ad opening.");
        self.OnAdOpeningEvent.invoke();
    });
    events.closed = onMainThread<>(queue, alive_, [](AdController& self) {
        self.PrintStatus("Banner ad closed.");
        self.OnAdClosedEvent.invoke();
    });
    events.paid = onMainThread<const AdValue&>(queue, alive_, [](AdController& self, const AdValue& value) {
        self.PrintStatus(paidText("Banner ad received a paid event.", value));
    });
    bannerView->load(CreateAdRequest());
    // A new banner knows nothing of the profile: with families it must be hidden straight away if
    // the current scene is no menu or a full-screen ad is up.
    placeBanner();
}

void AdController::ShowBannerAd() {
    try {
        // Caught just below, so a missing banner and an exception from show() both end as one log
        // line.
        if (!bannerView) throw std::runtime_error("no banner has been requested");
        bannerView->show();
    } catch (const std::exception& error) {
        PrintStatus(std::string("Banner ad could not be shown: ") + error.what());
    }
}

void AdController::RemoveBannerAd() {
    // Only hides: the banner stays loaded, and ShowBannerAd() can bring it back without a new
    // request.
    if (bannerView) bannerView->hide();
}

void AdController::DestroyBannerAd() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView = nullptr;
}

// --- Full-screen ads -------------------------------------------------------------------------

void AdController::requestFullScreen(AdFormat format, const char* unitSetting, const Texts& texts,
                                     std::shared_ptr<FullScreenAd> AdController::*field, void (AdController::*destroyFirst)()) {
    // The steps common to all full-screen formats. `field` says which member receives the ad, and
    // `destroyFirst` is null for the rewarded formats, whose old ad stays usable until the new one
    // has loaded.
    PrintStatus(texts.requesting);
    if (destroyFirst) (this->*destroyFirst)();
    engine::ads::AdSdk& sdk = world().ads();
    const Texts* t = &texts;
    auto onLoaded = onMainThread<std::shared_ptr<FullScreenAd>, std::optional<AdError>>(
        sdk.mainThread(), alive_,
        [t, field, format, epoch = profileEpoch_](AdController& self, std::shared_ptr<FullScreenAd> ad,
                                                  std::optional<AdError> error) {
            // The epoch was copied when the request was made. An ad that arrives under another one
            // is destroyed here, since no field will ever hold it.
            if (epoch != self.profileEpoch_) {
                if (ad) ad->destroy();
                return self.PrintStatus(std::string("The answer to \"") + t->requesting +
                                        "\" was asked for under the other ad profile; dropped.");
            }
            if (error) return self.PrintStatus(t->loadError + error->message);
            if (!ad) return self.PrintStatus(t->loadEmpty);
            self.PrintStatus(t->loaded);
            // The field is set only on success. After a failed load an interstitial or app open
            // field stays null, while a rewarded field keeps its earlier ad.
            self.*field = ad;
            // Counted from the moment this handler runs, on the same SDK clock that
            // IsAppOpenAdAvailable() reads.
            if (format == AdFormat::AppOpen) self.appOpenExpireTime = self.world().ads().now() + APPOPEN_TIMEOUT;
            self.subscribe(*ad, *t);
        });
    sdk.load(format, world().settings().getString(unitSetting), CreateAdRequest(), std::move(onLoaded),
             engine::ads::Orientation::Portrait);
}

void AdController::subscribe(FullScreenAd& ad, const Texts& texts) {
    // Each ad gets its own handlers once it has loaded; an ad that was dropped on arrival never
    // gets here.
    auto& queue = world().ads().mainThread();
    const Texts* t = &texts;
    auto& events = ad.events;
    events.opened = onMainThread<>(queue, alive_, [t](AdController& self) {
        self.PrintStatus(t->opened);
        self.fullScreenOpened();
        self.OnAdOpeningEvent.invoke();
    });
    events.closed = onMainThread<>(queue, alive_, [t](AdController& self) {
        self.PrintStatus(t->closed);
        // Runs before the hook, so the calls bound to OnAdClosedEvent find the banner placed and a
        // waiting scene load already started.
        self.fullScreenGone(true);
        self.OnAdClosedEvent.invoke();
    });
    events.impression = onMainThread<>(queue, alive_, [t](AdController& self) { self.PrintStatus(t->impression); });
    events.clicked = onMainThread<>(queue, alive_, [t](AdController& self) { self.PrintStatus(t->click); });
    events.failedToShow = onMainThread<const AdError&>(queue, alive_, [t](AdController& self, const AdError& error) {
        self.PrintStatus(t->failedToShow + error.message);
        // A failed show must end the wait too, or the scene load held back by OfferBreakAd() would
        // never run. The closed hook is not invoked.
        self.fullScreenGone(false);
    });
    events.paid = onMainThread<const AdValue&>(queue, alive_, [t](AdController& self, const AdValue& value) {
        self.PrintStatus(paidText(t->paid, value));
    });
}

void AdController::RequestAndLoadInterstitialAd() {
    requestFullScreen(AdFormat::Interstitial, setting::kInterstitialUnit, kInterstitial, &AdController::interstitialAd,
                      &AdController::DestroyInterstitialAd);
}

void AdController::ShowInterstitialAd() {
    if (profile_ == AdProfile::Families) {
        // A level has just started: the ad waits for the break after it.
        PrintStatus("Interstitial ad waits for a break.");
        // An ad already held is kept for the break; a request is made only when there is none.
        if (!interstitialAd) startRoutine(reloadInterstitial(), "reloadInterstitial");
        return;
    }
    // While art is still arriving the screen may not be drawn whole yet, so a routine decides
    // frame by frame when to show.
    if (world().artArriving()) {
        startRoutine(showInterstitialWhenDrawn(), "showInterstitialWhenDrawn");
        return;
    }
    showInterstitialNow();
}

void AdController::showInterstitialNow() {
    if (interstitialAd && interstitialAd->canShow()) {
        interstitialAd->show();
        PrintStatus("Interstitial ad is shown");
    } else {
        PrintStatus("Interstitial ad is not ready yet.");
    }
    // Reached on both branches, so an ad that was not ready is asked for again just like one that
    // was used up.
    startRoutine(reloadInterstitial(), "reloadInterstitial");
}

// The level's first frame tells whether the screen can show it; the ad waits for a
// frame drawn whole, and goes unshown once kDrawnWithin has passed without one.
engine::Routine AdController::showInterstitialWhenDrawn() {
    const double asked = world().time();
    // The body comes before the test, so at least one frame passes before screenHeld() is asked.
    do co_await engine::nextFrame();
    while (world().screenHeld() && world().time() - asked < kDrawnWithin);
    // The loop ends either on a whole frame or on the time limit, and this tells which. A screen
    // that is drawn just as the time runs out still gets its ad.
    if (!world().screenHeld()) {
        showInterstitialNow();
        co_return;
    }
    PrintStatus("Interstitial ad is not ready yet.");
    startRoutine(reloadInterstitial(), "reloadInterstitial");
}

engine::Routine AdController::reloadInterstitial() {
    // World code goes on during these 3 seconds; a profile switch meanwhile is no problem, as the
    // request below takes the profile in force when it is made.
    co_await engine::wait(3.0f);
    RequestAndLoadInterstitialAd();
}

void AdController::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    interstitialAd->destroy();
    interstitialAd = nullptr;
}

// The previous rewarded ads are not destroyed first: a new one simply takes the field.
void AdController::RequestAndLoadRewardedAd() {
    requestFullScreen(AdFormat::Rewarded, setting::kRewardedUnit, kRewarded, &AdController::rewardedAd, nullptr);
}

void AdController::ShowRewardedAd() { showRewarded(rewardedAd, kRewarded); }

void AdController::RequestAndLoadRewardedInterstitialAd() {
    requestFullScreen(AdFormat::RewardedInterstitial, setting::kRewardedInterstitialUnit, kRewardedInterstitial,
                      &AdController::rewardedInterstitialAd, nullptr);
}

void AdController::ShowRewardedInterstitialAd() { showRewarded(rewardedInterstitialAd, kRewardedInterstitial); }

void AdController::showRewarded(std::shared_ptr<FullScreenAd>& ad, const Texts& texts) {
    if (!ad) return PrintStatus(texts.notReady);
    const Texts* t = &texts;
    // This callback belongs to the one show, unlike the events set by subscribe(). The reward is
    // only logged here: an amount of 10 gives "Rewarded ad granted a reward: 10".
    ad->show(onMainThread<const Reward&>(world().ads().mainThread(), alive_, [t](AdController& self, const Reward& reward) {
        self.PrintStatus(t->reward + decimal(reward.amount));
    }));
}

bool AdController::IsAppOpenAdAvailable() const {
    // The comparison is strict, so an ad is already too old at the exact moment of its expiry
    // time.
    return appOpenAd && appOpenAd->canShow() && world().ads().now() < appOpenExpireTime;
}

void AdController::RequestAndLoadAppOpenAd() {
    // Refused before requestFullScreen(), so with families not even a request goes out.
    if (profile_ == AdProfile::Families) return PrintStatus("App open ads are off for families.");
    requestFullScreen(AdFormat::AppOpen, setting::kAppOpenUnit, kAppOpen, &AdController::appOpenAd,
                      &AdController::DestroyAppOpenAd);
}

// The ad being shown stays on the screen until closed; the field makes room for the next one.
void AdController::ShowAppOpenAd() {
    if (profile_ == AdProfile::Families || !IsAppOpenAdAvailable()) return;
    appOpenAd->show();
    RequestAndLoadAppOpenAd();
}

void AdController::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->destroy();
    appOpenAd = nullptr;
}

// --- Application state, inspector, consent ----------------------------------------------------

void AdController::OnAppStateChanged(engine::ads::AppState state) {
    PrintStatus(std::string("App State is ") + engine::ads::appStateName(state));
}

void AdController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    engine::ads::AdSdk& sdk = world().ads();
    sdk.openAdInspector(onMainThread<std::optional<AdError>>(
        sdk.mainThread(), alive_, [](AdController& self, std::optional<AdError> error) {
            if (error) self.PrintStatus("Ad inspector failed to open with error: " + error->message);
            else self.PrintStatus("Ad inspector opened successfully.");
        }));
}

// The grown-ups' screen switches the ad profile: a grown-up's, behind the gate.
void AdController::LoadConsentScene() {
    engine::World& w = world();
    // The lambda holds the world rather than the controller, which may be gone by the time the
    // gate is passed.
    behindParentalGate(w, [&w] { w.loadScene(kConsentScene); });
}

void AdController::setAdOpenBoolOn() { world().prefs().setInt(kAppOpenPref, 0); }

}  // namespace game

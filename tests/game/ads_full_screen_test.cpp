// Rewarded, rewarded-interstitial and app-open ads, load failures and the inspector:
// what the controller logs for each answer of the network.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ads/ad_display.h"
#include "engine/ads/ad_sdk.h"
#include "ads_fixture.h"

namespace {

using game::AdController;
using test::AdsWorld;

// Tests here start a fresh world in "Menu", empty its log with lines(), make the controller act,
// and compare the lines that follow, so a drain has to come after start-up noise and before the
// step under test. Two rewarded kinds run through the same script, which is why the request and
// show calls are held as member pointers and the texts as data. The app-open, failure and
// inspector tests keep their own tables.
struct RewardedCase {
    const char* name;
    void (AdController::*request)();
    void (AdController::*show)();
    std::vector<std::string> watched;  // load, show and close, in order
    const char* notReady;
    const char* failedToShow;
};

// The texts are compared whole and in order with the controller's log, so a reworded, added or
// missing line on either side fails the case. The 2.5, EUR and 7 in them come from the settings
// the test passes to AdsWorld; change them together.
const RewardedCase kRewardedCases[] = {
    {"rewarded", &AdController::RequestAndLoadRewardedAd, &AdController::ShowRewardedAd,
     {"Requesting Rewarded ad.", "Rewarded ad loaded.", "Rewarded ad opening.", "Rewarded ad recorded an impression.",
      "Rewarded ad received a paid event. (currency: EUR, value: 7", "Rewarded ad granted a reward: 2.5",
      "Rewarded ad closed."},
     "Rewarded ad is not ready yet.", "Rewarded ad failed to show with error: The ad has already been shown."},
    {"rewarded interstitial", &AdController::RequestAndLoadRewardedInterstitialAd,
     &AdController::ShowRewardedInterstitialAd,
     {"Requesting Rewarded Interstitial ad.", "Rewarded interstitial ad loaded.", "Rewarded intersitial ad opening.",
      "Rewarded intersitial ad recorded an impression.",
      "Rewarded intersitial ad received a paid event. (currency: EUR, value: 7",
      "Rewarded interstitial granded a reward: 2.5", "Rewarded intersitial ad closed."},
     "Rewarded Interstitial ad is not ready yet.",
     "Rewarded intersitial ad failed to show with error: The ad has already been shown."},
};

// Walks one ad through its whole life: show with nothing loaded, request, show, close, show again.
// The second refusal differs from the first, which proves that the controller still holds the used
// ad after it closed instead of going back to the "not ready yet" state.
TEST(AdsFullScreen, RewardedKindsGrantTheirRewardWhenClosedAndCannotBeShownTwice) {
    for (const RewardedCase& c : kRewardedCases) {
        SCOPED_TRACE(c.name);
        AdsWorld w({{"ads.rewardAmount", 2.5}, {"ads.paidCurrency", "EUR"}, {"ads.paidValueMicros", 7}});
        w.startIn("Menu");
        AdController& ads = w.ads();
        // Drops the start-up lines of the banner and interstitial, which would otherwise come
        // before the first expected line.
        w.lines();
        (ads.*c.show)();
        EXPECT_EQ(w.lines(), std::vector<std::string>{c.notReady});

        (ads.*c.request)();
        // With latency 0 the network answers in the frame after the request, so without this frame
        // the ad would not be there to show.
        w.frames();
        (ads.*c.show)();
        w.frames();
        engine::Node* ad = w.fullScreenAd();
        ASSERT_NE(ad, nullptr);
        w.player.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
        w.frames();
        // No drain since the request, so this one comparison covers loading, showing and closing.
        // The reward line stands just before the closing line: the reward is granted on closing,
        // not on opening.
        EXPECT_EQ(w.lines(), c.watched);

        (ads.*c.show)();
        w.frames();
        EXPECT_EQ(w.lines(), std::vector<std::string>{c.failedToShow});
        EXPECT_EQ(w.fullScreenAd(), nullptr);
    }
}

// The limit is exclusive. An ad loaded at hour 1000 expires at hour 1004: at 1003:59 it still
// shows, at 1004:00 exactly it no longer does, nor one second later.
TEST(AdsFullScreen, AnAppOpenAdShowsOnlyWithin4HoursOfLoading) {
    using namespace std::chrono;
    struct Case {
        system_clock::duration age;
        bool shows;
    };
    const Case cases[] = {{hours(3) + minutes(59), true}, {hours(4), false}, {hours(4) + seconds(1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(duration_cast<seconds>(c.age).count());
        AdsWorld w;
        system_clock::time_point now = system_clock::time_point() + hours(1000);
        // The clock reads the local variable by reference, so adding to `now` below ages the
        // loaded ad without running any frames. It is set before start-up so that loading and
        // expiry are measured on the same clock.
        w.world.ads().setClock([&now] { return now; });
        w.startIn("Menu");
        w.ads().RequestAndLoadAppOpenAd();
        w.frames();
        // Checked before `now` moves on, while it still holds the time of loading.
        EXPECT_EQ(w.ads().appOpenExpireTime, now + hours(4));
        now += c.age;
        EXPECT_EQ(w.ads().IsAppOpenAdAvailable(), c.shows);
        // Removes the lines of the first load; the "Requesting" and "loaded" lines expected below
        // belong to a second ad.
        w.lines();
        w.ads().ShowAppOpenAd();
        w.frames();
        if (c.shows) {
            EXPECT_NE(w.fullScreenAd(), nullptr);
            // Showing also asks for a replacement. Its request is logged ahead of the shown ad's
            // opening, and its answer arrives last, within the one frame run above.
            std::vector<std::string> expected = {"Requesting App Open ad.",
                                                 "App open ad opened.",
                                                 "App open ad recorded an impression.",
                                                 "App open ad received a paid event. (currency: USD, value: 1200",
                                                 "App Open ad loaded. Please background the app and return."};
            EXPECT_EQ(w.lines(), expected);
        } else {
            // An expired ad is passed over in silence: no refusal is logged and no replacement is
            // requested by the attempt to show it.
            EXPECT_EQ(w.fullScreenAd(), nullptr);
            EXPECT_TRUE(w.lines().empty());
        }
    }
}

// One way of asking for an ad and the two texts its failure may log. A std::function built from a
// member pointer takes the controller as its argument, hence the call c.request(w.ads()).
struct FailureCase {
    const char* name;
    std::function<void(AdController&)> request;
    const char* withError;  // followed by the error's message
    const char* empty;      // the network answered with no ad and no error
};

// Runs five kinds of ad against two fills, ten worlds in all. "never" brings an error with a
// message, while "empty" brings neither ad nor error and selects the shorter text, except for the
// banner, which reports an error in both cases.
TEST(AdsFullScreen, LoadFailuresLogTheirTexts) {
    const FailureCase cases[] = {
        {"banner", &AdController::RequestBannerAd, "Banner ad failed to load with error: ",
         "Banner ad failed to load with error: "},
        {"interstitial", &AdController::RequestAndLoadInterstitialAd, "Interstitial ad failed to load with error: ",
         "Interstitial ad failed to load."},
        {"rewarded", &AdController::RequestAndLoadRewardedAd, "Rewarded ad failed to load with error: ",
         "Rewarded ad failed to load."},
        {"rewarded interstitial", &AdController::RequestAndLoadRewardedInterstitialAd,
         "Rewarded intersitial ad failed to load with error: ", "Rewarded intersitial ad failed to load."},
        {"app open", &AdController::RequestAndLoadAppOpenAd, "App open ad failed to load with error: ",
         "App open ad failed to load."},
    };
    for (const FailureCase& c : cases) {
        for (const char* fill : {"never", "empty"}) {
            SCOPED_TRACE(std::string(c.name) + ", fill " + fill);
            AdsWorld w({{"ads.fill", fill}, {"ads.errorMessage", "Nothing to show."}});
            w.startIn("Menu");
            int failedHooks = 0;
            // Bound after start-up, because the fill setting also makes the start-up banner fail;
            // bound earlier, the hook could count that failure too.
            w.ads().OnAdFailedToLoadEvent.bind("test.failed", [&] { ++failedHooks; });
            w.lines();
            c.request(w.ads());
            w.frames();
            auto lines = w.lines();
            // The request line and the failure line, nothing else. ASSERT stops here on any other
            // count, so that lines[1] below is not read out of range.
            ASSERT_EQ(lines.size(), 2u);
            bool banner = std::string(c.name) == "banner";
            bool withError = std::string(fill) == "never" || banner;
            EXPECT_EQ(lines[1], withError ? std::string(c.withError) + "Nothing to show." : std::string(c.empty));
            EXPECT_EQ(failedHooks, banner ? 1 : 0) << "only the banner's failure has a hook";
            // The start-up banner failed under the same fill, so no banner node may exist for any
            // kind of ad, not just in the banner case.
            EXPECT_EQ(w.world.findByName(engine::ads::kBannerNodeName), nullptr);
        }
    }
}

TEST(AdsFullScreen, TheInspectorsAnswerIsLogged) {
    struct Case {
        const char* error;
        const char* line;
    };
    const Case cases[] = {{"", "Ad inspector opened successfully."},
                          {"Inspector unavailable.", "Ad inspector failed to open with error: Inspector unavailable."}};
    for (const Case& c : cases) {
        AdsWorld w({{"ads.inspectorError", c.error}, {"ads.loadLatency", 0.25}});
        w.startIn("Menu");
        // The start-up answers are delayed by the same 0.25 s, so they are given time to arrive
        // and are then drained; a late one would break the exact comparisons below.
        w.frames(30);
        w.lines();
        w.ads().OpenAdInspector();
        EXPECT_EQ(w.lines(), std::vector<std::string>{"Opening Ad inspector."});
        // At 60 frames a second 0.25 s is 15 frames: nothing may have come after 10, and the
        // answer must be there after 20.
        w.frames(10);
        EXPECT_TRUE(w.lines().empty()) << "the answer takes the network's latency";
        w.frames(10);
        EXPECT_EQ(w.lines(), std::vector<std::string>{c.line});
    }
}

}  // namespace

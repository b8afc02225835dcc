// The interstitial at level start: shown when one is ready, reloaded 3 s after every
// attempt, drawn over the level with a close button the player taps.
#include <gtest/gtest.h>

#include "engine/ads/ad_display.h"
#include "engine/ads/ad_sdk.h"
#include "ads_fixture.h"

namespace {

using test::AdsWorld;

constexpr const char* kRequesting = "Requesting Interstitial ad.";

TEST(AdsInterstitial, ALevelStartedBeforeAnyInterstitialLoadedAsksForOne3sLater) {
    AdsWorld w({{"ads.loadLatency", 0.5}});
    w.world.loadSceneNow("Level");  // the first scene: nothing can have loaded yet
    w.frames();
    EXPECT_TRUE(w.logged("Interstitial ad is not ready yet."));
    EXPECT_EQ(w.fullScreenAd(), nullptr);
    w.frames(60);
    EXPECT_EQ(w.count(kRequesting), 1);  // the start-up load, once the SDK is ready
    w.frames(178 - 61);
    EXPECT_EQ(w.count(kRequesting), 1);
    w.frames(4);
    EXPECT_EQ(w.count(kRequesting), 2);
}

// In a browser the level's art may still be arriving, and the screen shows only the
// background until it has: the ad waits up to a second for a frame drawn whole, and is
// not shown at all (nor later in play) when none comes.
TEST(AdsInterstitial, AnAdTheScreenCannotShowWithinASecondIsNotShown) {
    struct Case {
        float heldSeconds;  // how long the level's frames cannot be drawn whole
        bool shown;
    };
    for (Case c : {Case{0.5f, true}, Case{3, false}}) {
        SCOPED_TRACE(c.heldSeconds);
        AdsWorld w;
        w.startIn("Menu");
        ASSERT_TRUE(w.ads().interstitialAd);
        w.world.setArtArriving(true);
        w.world.loadSceneNow("Level");
        w.world.setScreenHeld(true);
        w.player.seconds(c.heldSeconds);
        EXPECT_EQ(w.fullScreenAd(), nullptr) << "nothing counted as seen while it cannot be seen";
        w.world.setScreenHeld(false);
        w.world.setArtArriving(false);
        w.frames(2);
        EXPECT_EQ(w.fullScreenAd() != nullptr, c.shown);
        EXPECT_EQ(w.logged("Interstitial ad is shown"), c.shown);
        EXPECT_EQ(w.logged("Interstitial ad is not ready yet."), !c.shown);
        w.player.seconds(5);
        EXPECT_EQ(w.fullScreenAd() != nullptr, c.shown) << "no ad pops up later in play";
        EXPECT_EQ(w.count(kRequesting), 2) << "the usual reload";
    }
}

TEST(AdsInterstitial, TwoLevelStartsWithin3sScheduleTwoReloadsEachDestroyingTheAdBeforeIt) {
    AdsWorld w;
    w.startIn("Menu");
    ASSERT_TRUE(w.ads().interstitialAd);
    w.world.loadSceneNow("Level");  // shows the loaded ad
    w.frames();
    EXPECT_TRUE(w.logged("Interstitial ad is shown"));
    w.frames(59);
    w.world.loadSceneNow("Level");  // 1 s later: the only ad is on the screen already
    w.frames();
    EXPECT_TRUE(w.logged("Interstitial ad is not ready yet."));
    EXPECT_EQ(w.count(kRequesting), 1);

    w.frames(125);  // past the first reload (3 s after the first start)
    EXPECT_EQ(w.count(kRequesting), 2);
    std::shared_ptr<engine::ads::FullScreenAd> second = w.ads().interstitialAd;
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->canShow());
    w.frames(60);  // past the second reload
    EXPECT_EQ(w.count(kRequesting), 3);
    EXPECT_FALSE(second->canShow()) << "the second reload destroys the ad the first one loaded";
    ASSERT_TRUE(w.ads().interstitialAd);
    EXPECT_NE(w.ads().interstitialAd, second);
    EXPECT_TRUE(w.ads().interstitialAd->canShow());
}

TEST(AdsInterstitial, TheShownAdCoversTheLevelUntilThePlayerTapsItsCloseButton) {
    AdsWorld w;
    w.startIn("Menu");
    std::vector<std::string> hooks;
    w.ads().OnAdOpeningEvent.bind("test.opening", [&] { hooks.push_back("opening"); });
    w.ads().OnAdClosedEvent.bind("test.closed", [&] {
        EXPECT_TRUE(w.logged("Interstitial ad closed.")) << "hooks run after the log line";
        hooks.push_back("closed");
    });
    w.world.loadSceneNow("Level");
    w.frames(2);
    engine::Node* ad = w.fullScreenAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->keptAcrossLoads());
    EXPECT_EQ(w.world.roots().back(), ad);

    w.lines();
    w.player.tap(ad->position());  // the ad's body: the gate first, and nothing underneath
    w.frames();
    EXPECT_TRUE(w.lines().empty());
    test::solveGate(w.world, w.player);
    w.frames();
    w.player.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
    w.frames();
    std::vector<std::string> expected = {
        "Interstitial ad recorded a click.",
        "Interstitial ad closed.",
    };
    EXPECT_EQ(w.lines(), expected);
    EXPECT_EQ(w.fullScreenAd(), nullptr);
    EXPECT_EQ(hooks, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(w.logged("Interstitial ad opening."));
    EXPECT_TRUE(w.logged("Interstitial ad recorded an impression."));
    EXPECT_TRUE(w.logged("Interstitial ad received a paid event. (currency: USD, value: 1200"));
}

// The reload 3 s after a start releases the ad being shown; the player still closes it.
TEST(AdsInterstitial, AnAdStillOnTheScreenWhenTheReloadComesStaysUntilClosed) {
    AdsWorld w;
    w.startIn("Menu");
    w.world.loadSceneNow("Level");
    w.frames(200);
    EXPECT_EQ(w.count(kRequesting), 2);
    engine::Node* ad = w.fullScreenAd();
    ASSERT_NE(ad, nullptr);
    w.player.tap(ad->findChild(engine::ads::kCloseButtonName)->position());
    w.frames();
    EXPECT_EQ(w.fullScreenAd(), nullptr);
    EXPECT_TRUE(w.logged("Interstitial ad closed."));
}

}  // namespace

// The families ad profile: what every request carries, no app-open ads, no interstitial
// when a level starts but one at a natural break (at most one per two finished levels,
// never within 60 s of the last), the banner on menus only, a full-screen ad's body that
// does nothing, and a close button a child can find. In both profiles a click-through
// waits for the parental gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/ad_display.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/AdController.h"
#include "ads_fixture.h"

namespace {

using engine::ads::AdFormat;
using engine::ads::ChildDirectedTreatment;
using test::AdsWorld;

const std::map<std::string, nlohmann::json> kFamilies = {{"ads.profile", "families"}};

engine::Node* closeButton(AdsWorld& w) {
    engine::Node* ad = w.fullScreenAd();
    return ad ? ad->findChild(engine::ads::kCloseButtonName) : nullptr;
}

bool bannerShown(AdsWorld& w) {
    engine::Node* banner = w.world.findByName(engine::ads::kBannerNodeName);
    return banner && banner->activeInTree();
}

TEST(AdsFamilies, EveryRequestIsChildDirectedAndRatedGAndNoAppOpenAdIsAskedFor) {
    AdsWorld w(kFamilies);
    w.startIn("Menu");
    w.world.loadSceneNow("Level");
    w.frames(200);  // the level start and its reload
    w.ads().RequestAndLoadRewardedAd();
    w.ads().RequestAndLoadAppOpenAd();
    w.ads().ShowAppOpenAd();
    w.frames(3);

    const auto& sent = w.network().requests();
    ASSERT_GE(sent.size(), 3u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.configuration.childDirected, ChildDirectedTreatment::Yes);
        EXPECT_EQ(request.configuration.maxAdContentRating, "G");
        EXPECT_NE(request.format, AdFormat::AppOpen);
    }
    EXPECT_TRUE(w.logged("App open ads are off for families."));
    EXPECT_EQ(w.fullScreenAd(), nullptr);
}

TEST(AdsFamilies, TheStandardProfileLeavesRequestsUntaggedAndAChangedProfileHoldsFromTheNextRequest) {
    AdsWorld w;
    w.startIn("Menu");
    for (const auto& request : w.network().requests()) {
        EXPECT_EQ(request.configuration.childDirected, ChildDirectedTreatment::Unspecified);
        EXPECT_EQ(request.configuration.maxAdContentRating, "");
    }
    // What the grown-ups' screen stores wins over the setting.
    w.world.prefs().setInt(game::kAdProfileKey, 1);
    w.frames();
    EXPECT_EQ(w.ads().profile(), game::AdProfile::Families);
    w.ads().RequestAndLoadInterstitialAd();
    EXPECT_EQ(w.network().requests().back().configuration.childDirected, ChildDirectedTreatment::Yes);
}

// Answers to requests made before a switch arrive after it: they are dropped, and the
// interstitial the break shows is one asked for under families.
TEST(AdsFamilies, AnswersAskedForBeforeAProfileSwitchAreDroppedWhenTheyArrive) {
    AdsWorld w({{"ads.loadLatency", 1}});
    w.startIn("Menu");
    w.player.seconds(1.1f);  // started: the standard banner and interstitial are on their way
    ASSERT_TRUE(w.logged("Requesting Interstitial ad."));
    w.world.prefs().setInt(game::kAdProfileKey, 1);
    w.player.seconds(2);
    EXPECT_TRUE(w.logged("The answer to \"Requesting Interstitial ad.\" was asked for under the other ad profile; dropped."));
    ASSERT_TRUE(w.ads().interstitialAd);
    for (int level = 0; level < game::AdController::kLevelsPerBreak; ++level) w.ads().OfferBreakAd(nullptr);
    w.frames(2);
    ASSERT_NE(w.fullScreenAd(), nullptr);
    const auto& shown = w.network().shown().back();
    EXPECT_EQ(shown.format, AdFormat::Interstitial);
    EXPECT_EQ(w.network().requests().at(shown.request).configuration.maxAdContentRating, "G");
}

TEST(AdsFamilies, ALevelStartsWithoutAnInterstitial) {
    AdsWorld w(kFamilies);
    w.startIn("Menu");
    for (int level = 0; level < 3; ++level) {
        w.world.loadSceneNow("Level");
        w.frames(240);
        EXPECT_EQ(w.fullScreenAd(), nullptr) << "level " << level;
    }
    EXPECT_EQ(w.count("Interstitial ad is shown"), 0);
    EXPECT_EQ(w.count("Requesting Interstitial ad."), 1) << "the loaded one waits; nothing is thrown away";
    EXPECT_EQ(w.count("Interstitial ad waits for a break."), 3);
}

// Finished levels, one after the other, each left through its break: the ad shows on the
// second, then not again until two more levels and 60 s after it closed.
TEST(AdsFamilies, TheBreakShowsAtMostOneAdPerTwoLevelsAndNoneWithinAMinuteOfTheLast) {
    struct Step {
        float playSeconds;  // played in the level before leaving it
        bool adShows;
    };
    const Step steps[] = {{5, false}, {5, true}, {5, false}, {5, false}, {50, true}, {5, false}, {70, true}};
    AdsWorld w(kFamilies);
    w.startIn("Menu");
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("level " + std::to_string(++step));
        w.world.loadSceneNow("Level");
        w.player.seconds(s.playSeconds);
        bool left = false;
        w.ads().OfferBreakAd([&] { left = true; });
        w.frames(2);
        EXPECT_EQ(w.fullScreenAd() != nullptr, s.adShows);
        EXPECT_EQ(left, !s.adShows) << "the next level waits for the ad";
        if (!s.adShows) continue;
        w.player.tap(closeButton(w)->position());
        w.frames(2);
        EXPECT_TRUE(left);
        EXPECT_EQ(w.fullScreenAd(), nullptr);
    }
}

TEST(AdsFamilies, TheStandardProfileLeavesEveryLevelAtOnce) {
    AdsWorld w;
    w.startIn("Menu");
    for (int level = 0; level < 3; ++level) {
        bool left = false;
        w.ads().OfferBreakAd([&] { left = true; });
        EXPECT_TRUE(left);
    }
}

TEST(AdsFamilies, TheBannerShowsOnMenusOnlyAndNeverBesideAFullScreenAd) {
    AdsWorld w(kFamilies);
    w.startIn("Menu");
    EXPECT_TRUE(bannerShown(w));
    w.world.loadSceneNow("Level");
    w.frames(2);
    EXPECT_FALSE(bannerShown(w));
    w.world.loadSceneNow("Menu");
    w.frames(2);
    EXPECT_TRUE(bannerShown(w));

    w.ads().OfferBreakAd({});
    w.ads().OfferBreakAd({});
    w.frames();
    ASSERT_NE(w.fullScreenAd(), nullptr);
    EXPECT_FALSE(bannerShown(w));
    w.player.tap(closeButton(w)->position());
    w.frames(2);
    EXPECT_TRUE(bannerShown(w));
}

TEST(AdsFamilies, ATapOnAFullScreenAdsBodyDoesNothingAndTheCloseButtonIsBigAndInACorner) {
    AdsWorld w(kFamilies);
    w.startIn("Menu");
    w.ads().OfferBreakAd({});
    w.ads().OfferBreakAd({});
    w.frames();
    engine::Node* ad = w.fullScreenAd();
    ASSERT_NE(ad, nullptr);
    w.player.tap(ad->position());
    w.player.tap(ad->position() + engine::Vec3{-3, -5, 0});
    w.frames(2);
    EXPECT_FALSE(w.logged("Interstitial ad recorded a click."));
    EXPECT_FALSE(test::gateOpen(w.world));
    EXPECT_NE(w.fullScreenAd(), nullptr);

    engine::Node* close = closeButton(w);
    const engine::Camera& camera = w.world.camera();
    float side = close->get<engine::Button>()->size.x * camera.pixelsPerUnit();
    EXPECT_GE(side, 56.0f);
    EXPECT_GT(close->position().x, camera.halfWidth() - 2.0f);
    EXPECT_GT(close->position().y, camera.halfHeight() - 2.0f);
    EXPECT_EQ(ad->findChild("AdHint"), nullptr) << "no words needed";
    w.player.tap(close->position());
    w.frames(2);
    EXPECT_EQ(w.fullScreenAd(), nullptr);
}

// The standard profile keeps the ad's click, but only once a grown-up has solved the gate.
TEST(AdsFamilies, AStandardClickThroughWaitsForTheGateAndACancelledGateClicksNothing) {
    AdsWorld w;
    w.startIn("Menu");
    w.world.loadSceneNow("Level");
    w.frames(2);
    engine::Node* ad = w.fullScreenAd();
    ASSERT_NE(ad, nullptr);
    w.player.tap(ad->position());
    ASSERT_TRUE(test::gateOpen(w.world));
    w.player.tap(w.world.find(std::string(test::kGatePanel) + "/Card/" + content::kGateCancelName)->position());
    w.frames(2);
    EXPECT_FALSE(test::gateOpen(w.world));
    EXPECT_FALSE(w.logged("Interstitial ad recorded a click."));

    w.player.tap(ad->position());
    test::solveGate(w.world, w.player);
    w.frames(2);
    EXPECT_EQ(w.count("Interstitial ad recorded a click."), 1);
}

}  // namespace

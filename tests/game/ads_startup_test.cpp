// The controller's start-up, its single surviving copy, the banner on the screen and the
// application state notices.
#include <gtest/gtest.h>

#include "engine/ads/ad_display.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/AdController.h"
#include "ads_fixture.h"

namespace {

using engine::ads::AppState;
using test::AdsWorld;

// Start-up is checked from an untouched log, so the six lines must be all that was written. Both
// requests come before either answer, since answers arrive a frame later at latency 0. The later
// tests start the same way and then follow the banner and controller across scene loads, hiding,
// destruction and app state notices.
TEST(AdsStartup, InitialisesThenLoadsBannerAndInterstitialWithTheConfiguredRequest) {
    AdsWorld w({{"ads.testDeviceId", "DEVICE-42"}, {"ads.requestKeyword", "salon"}});
    w.startIn("Menu");
    std::vector<std::string> expected = {
        "Initialization complete.",
        "Requesting Banner ad.",
        "Requesting Interstitial ad.",
        "Banner ad loaded.",
        "Banner ad received a paid event. (currency: USD, value: 1200",
        "Interstitial ad loaded.",
    };
    EXPECT_EQ(w.lines(), expected);
    EXPECT_TRUE(w.ads().bannerView);
    EXPECT_TRUE(w.ads().interstitialAd);

    auto& net = w.network();
    EXPECT_TRUE(net.pauseOnBackground());
    EXPECT_EQ(net.requestConfiguration().childDirected, engine::ads::ChildDirectedTreatment::Unspecified);
    // The configured device is added after the built-in "SIMULATOR" entry, not put in its place.
    EXPECT_EQ(net.requestConfiguration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "DEVICE-42"}));
    // One banner and one interstitial request; the keyword has to reach both.
    ASSERT_EQ(net.requests().size(), 2u);
    for (auto& sent : net.requests()) EXPECT_EQ(sent.request.keywords, std::vector<std::string>{"salon"});
}

// Covers where the banner lies, that a scene load leaves it in front, and that a tap goes through
// the gate to the banner's page.
TEST(AdsStartup, TheBannerIsDrawnAcrossTheTopAndStaysInFrontOfLaterScenes) {
    AdsWorld w;
    w.startIn("Menu");
    engine::Node* banner = w.world.findByName(engine::ads::kBannerNodeName);
    ASSERT_NE(banner, nullptr);
    auto* image = banner->get<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(banner->activeInTree());
    EXPECT_FLOAT_EQ(image->size.x, 2 * w.world.camera().halfWidth());
    // A node's position is its centre, so centre plus half the height is the top edge. With a half
    // screen height of 5 and a banner 1 high, the centre would have to be at 4.5.
    EXPECT_FLOAT_EQ(banner->position().y + image->size.y / 2, w.world.camera().halfHeight());

    // A later scene with a button under the banner: the banner takes the tap.
    w.world.scenes().add("Covered", [](engine::World& world) {
        // Large enough to reach under the banner, so a tap let through would press it and log a
        // line. The scene adds no ad controller, so the banner seen next is the one made in
        // "Menu".
        auto& b = world.createNode("TopButton").add<engine::Button>();
        b.size = {20, 20};
        b.bind("test.press", [&world] { world.log().info("scene button pressed"); });
    });
    w.world.loadSceneNow("Covered");
    w.frames();
    // The loaded scene adds a new root, yet the banner must still be the last one, the place of
    // what lies in front.
    EXPECT_EQ(w.world.roots().back(), w.world.findByName(engine::ads::kBannerNodeName));
    w.lines();
    w.player.tap(banner->position());
    w.frames();
    // logged() searches the whole log, drained lines included, while lines() below returns what
    // the tap alone wrote.
    EXPECT_FALSE(w.logged("scene button pressed"));
    EXPECT_TRUE(w.lines().empty()) << "the banner's page waits for a grown-up";
    test::solveGate(w.world, w.player);
    w.frames();
    EXPECT_EQ(w.lines(), (std::vector<std::string>{"Banner ad opening."}));
    // The opened page uses the same node name and close button as a full-screen ad.
    ASSERT_NE(w.fullScreenAd(), nullptr);
    w.player.tap(w.fullScreenAd()->findChild(engine::ads::kCloseButtonName)->position());
    w.frames();
    EXPECT_EQ(w.lines(), (std::vector<std::string>{"Banner ad closed."}));
    EXPECT_EQ(w.fullScreenAd(), nullptr);
}

// Removing merely deactivates the node, so it can be shown again; destroying makes it disappear
// from the world.
TEST(AdsStartup, HiddenBannerComesBackAndADestroyedOneLogsInsteadOfThrowing) {
    AdsWorld w;
    w.startIn("Menu");
    // Looks the node up afresh each time, as a kept pointer would be left dangling once the banner
    // is destroyed.
    auto banner = [&] { return w.world.findByName(engine::ads::kBannerNodeName); };
    w.ads().RemoveBannerAd();
    EXPECT_FALSE(banner()->activeInTree());
    w.ads().ShowBannerAd();
    EXPECT_TRUE(banner()->activeInTree());

    w.ads().DestroyBannerAd();
    w.frames();
    EXPECT_EQ(banner(), nullptr);
    w.lines();
    w.ads().ShowBannerAd();
    EXPECT_EQ(w.lines(), (std::vector<std::string>{"Banner ad could not be shown: no banner has been requested"}));
}

// Both scenes add a controller of their own, so three loads bring three newcomers, and each must
// be gone within two frames.
TEST(AdsStartup, ALaterScenesControllerDestroysItselfAndTheFirstOneGoesOn) {
    AdsWorld w;
    w.startIn("Menu");
    game::AdController* first = game::AdController::Instance();
    for (const char* scene : {"Level", "Menu", "Level"}) {
        w.world.loadSceneNow(scene);
        w.frames(2);
        EXPECT_EQ(game::AdController::Instance(), first) << scene;
        int controllers = 0;
        // Adds 1 for a node that carries a controller and 0 for the others, as the comparison is
        // made before the addition.
        for (engine::Node* n : w.world.allNodes()) controllers += n->get<game::AdController>() != nullptr;
        EXPECT_EQ(controllers, 1) << scene;
    }
    // The counts cover the whole run: a newcomer that initialised or requested a banner before
    // leaving would raise them to 2 or more.
    EXPECT_EQ(w.count("Initialization complete."), 1);
    EXPECT_EQ(w.count("Requesting Banner ad."), 1);
}

TEST(AdsStartup, AppStateNoticesAreLoggedAndShowNothing) {
    AdsWorld w;
    w.startIn("Menu");
    w.ads().RequestAndLoadAppOpenAd();
    w.frames();
    // Without a loaded ad the test would prove nothing, as returning to the foreground could not
    // show one anyway.
    ASSERT_TRUE(w.ads().IsAppOpenAdAvailable());
    w.lines();
    w.network().notifyAppState(AppState::Background);
    w.network().notifyAppState(AppState::Foreground);
    w.frames(2);
    EXPECT_EQ(w.lines(), (std::vector<std::string>{"App State is Background", "App State is Foreground"}));
    EXPECT_EQ(w.fullScreenAd(), nullptr);
    // The ad is still available, so the notices have not used it up either.
    EXPECT_TRUE(w.ads().IsAppOpenAdAvailable());
}

}  // namespace

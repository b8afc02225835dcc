// The network's answers arrive on its callback thread; the controller only posts them,
// and nothing of the game changes until the main thread runs the queue.
#include <gtest/gtest.h>

#include <thread>

#include "engine/ads/callback_timer.h"
#include "engine/ads/simulated_ad_network.h"
#include "ads_fixture.h"

namespace {

using test::AdsWorld;

// The test plays the main thread's part by hand. It calls deliverDue instead of running frames, so
// the delivery that queues an answer and the frame that acts on it can be checked one after the
// other.
TEST(AdsThreading, AnswersChangeNothingUntilTheMainThreadRunsThem) {
    AdsWorld w;
    w.startIn("Menu");
    game::AdController& ads = w.ads();
    ads.DestroyInterstitialAd();
    ads.RequestAndLoadRewardedAd();
    int loadedHooks = 0;
    ads.OnAdLoadedEvent.bind("test.loaded", [&] { ++loadedHooks; });
    ads.RequestBannerAd();
    // The result is dropped on purpose: this call takes the lines logged so far, so the exact
    // comparison at the end sees new ones alone.
    w.lines();

    // The main thread is held: answers are delivered on the callback thread, no frame runs.
    auto& net = w.network();
    // Ten seconds ahead of the world's clock makes the waiting answers due without moving the
    // clock or running a frame.
    net.callbacks().deliverDue(w.world.time() + 10);
    EXPECT_EQ(net.callbacks().scheduled(), 0u);
    EXPECT_GT(net.mainThread().pending(), 0u);
    EXPECT_FALSE(ads.rewardedAd);
    EXPECT_EQ(loadedHooks, 0);
    EXPECT_TRUE(w.lines().empty());
    engine::Node* oldBanner = w.world.findByName(engine::ads::kBannerNodeName);
    EXPECT_TRUE(!oldBanner || oldBanner->destroyPending()) << "the old banner went, the new is not drawn yet";

    w.frames();
    EXPECT_TRUE(ads.rewardedAd);
    EXPECT_EQ(loadedHooks, 1);
    EXPECT_NE(w.world.findByName(engine::ads::kBannerNodeName), nullptr);
    // The whole list is compared, so order counts too: the rewarded ad was requested before the
    // banner, and the paid event follows the banner's load.
    std::vector<std::string> expected = {"Rewarded ad loaded.", "Banner ad loaded.",
                                         "Banner ad received a paid event. (currency: USD, value: 1200"};
    EXPECT_EQ(w.lines(), expected);
}

TEST(AdsThreading, CallbacksRunOnTheWorkerThreadInDueOrder) {
    engine::Log log;
    auto timer = engine::ads::makeCallbackTimer(log);
    ASSERT_TRUE(timer->threaded()) << "a native build delivers on a worker thread";
    std::vector<int> order;
    // Written on the worker thread and read here without a lock, as order is. That holds because
    // deliverDue returns after the due callbacks have run.
    std::thread::id ran;
    // The latest is scheduled first, so the order must come from the due times. The two at 1.0 tie
    // and keep the order they were scheduled in.
    timer->schedule(2.0, [&] { order.push_back(3); });
    timer->schedule(1.0, [&] { order.push_back(1); ran = std::this_thread::get_id(); });
    timer->schedule(1.0, [&] { order.push_back(2); });
    timer->deliverDue(0.5);
    EXPECT_TRUE(order.empty());
    // A callback due exactly at the given time runs; the one at 2.0 stays behind.
    timer->deliverDue(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_NE(ran, std::this_thread::get_id());
    timer->deliverDue(5.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(AdsThreading, TheInPlaceTimerForBuildsWithoutThreadsKeepsTheSameOrder) {
    engine::Log log;
    log.setEcho(false);
    engine::ads::InPlaceTimer timer(log);
    std::vector<int> order;
    timer.schedule(1.0, [&] { order.push_back(2); });
    // This one runs first, being due at 0.5 and scheduled before its equal, so both others still
    // lie ahead when it throws.
    timer.schedule(0.5, [&] { throw std::runtime_error("boom"); });
    timer.schedule(0.5, [&] { order.push_back(1); });
    timer.deliverDue(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "a callback that throws does not stop the others";
    EXPECT_TRUE(log.contains("boom"));
}

TEST(AdsThreading, AnswersForAControllerThatIsGoneAreDropped) {
    AdsWorld w({{"ads.loadLatency", 0.1}});
    w.startIn("Menu");
    // These frames let the start-up answers arrive first, so a line seen later could come from the
    // rewarded request alone.
    w.frames(20);
    w.ads().RequestAndLoadRewardedAd();
    w.world.destroy(*w.world.findByName(content::kAdControllerName));
    w.lines();
    w.frames(12);  // the destroy lands at the end of the first frame, the answer 0.1 s later
    EXPECT_EQ(game::AdController::Instance(), nullptr);
    EXPECT_TRUE(w.lines().empty());
}

TEST(AdsThreading, AFillRateIsDeterministicForItsSeed) {
    auto outcomes = [](int seed) {
        // Each call builds a fresh world, so the draws start again from the seed and nothing
        // carries over between runs.
        AdsWorld w({{"ads.fill", "rate"}, {"ads.fillRate", 0.5}, {"ads.fillSeed", seed}});
        std::string out;
        for (int i = 0; i < 24; ++i)
            out += w.network().decideFill() == engine::ads::SimulatedAdNetwork::Fill::Ad ? 'A' : 'e';
        return out;
    };
    // With a fixed seed the string is the same on each run, so looking for both letters in 24
    // draws at rate 0.5 cannot fail by chance.
    std::string first = outcomes(7);
    EXPECT_EQ(first, outcomes(7));
    EXPECT_NE(first.find('A'), std::string::npos);
    EXPECT_NE(first.find('e'), std::string::npos);
}

}  // namespace

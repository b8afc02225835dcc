/*
 * Answers ad requests without a real network: a load picks its outcome from the settings at once,
 * then leaves the answer with a timer that runs on game time. Load, inspector and start-up answers
 * wait out the configured latency, while application state notices are due immediately. Nothing
 * scheduled reaches its callback until beginFrame delivers it, possibly on a worker thread, which
 * is why the subscriber list has its own mutex.
 */
#include "engine/ads/simulated_ad_network.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/ad_settings.h"
#include "engine/ads/simulated_ads.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"

namespace engine::ads {

SimulatedAdNetwork::SimulatedAdNetwork(World& world)
    : world_(world), display_(world), timer_(makeCallbackTimer(world.log())) {
    world.settings().declare(adSettings());
}

// The timer goes first (it is the last member): no callback runs while the rest goes.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::initialize(std::function<void()> onComplete) {
    answer([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// The adaptive height grows with the width, within what phones show: 50 to 90 pixels.
AdSize SimulatedAdNetwork::adaptiveBannerSize(Orientation orientation) const {
    const Camera& camera = world_.camera();
    int width = int(std::lround(camera.screenWidth()));
    float share = orientation == Orientation::Portrait ? 0.15f : 0.1f;
    // A portrait width of 360 gives 54; 720 gives 108, cut to 90; a landscape width of 360 gives
    // 36, lifted to 50.
    int height = std::clamp(int(std::lround(float(width) * share)), 50, 90);
    return {width, height};
}

std::shared_ptr<BannerAd> SimulatedAdNetwork::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
    return std::make_shared<SimulatedBanner>(*this, unitId, size, position);
}

void SimulatedAdNetwork::load(AdFormat format, const std::string& unitId, const AdRequest& request,
                              LoadCallback onLoaded, Orientation orientation) {
    (void)orientation;
    size_t sent = recordRequest(format, request);
    std::optional<AdError> error;
    std::shared_ptr<FullScreenAd> ad;
    // Decided now rather than on delivery, so a setting changed during the latency does not alter
    // this answer, and seeded draws follow the order of the loads.
    switch (decideFill()) {
        case Fill::Ad: ad = std::make_shared<SimulatedFullScreenAd>(*this, format, unitId, sent); break;
        case Fill::Error: error = noFillError(); break;
        case Fill::Empty: break;
    }
    answer([onLoaded = std::move(onLoaded), ad, error] {
        if (onLoaded) onLoaded(ad, error);
    });
}

void SimulatedAdNetwork::openAdInspector(InspectorCallback onAnswer) {
    std::string failure = world_.settings().getString(setting::kInspectorError);
    std::optional<AdError> error;
    // The code is 0 even for a failure, so callers must test whether an error is present, not its
    // code.
    if (!failure.empty()) error = AdError{0, failure};
    answer([onAnswer = std::move(onAnswer), error] {
        if (onAnswer) onAnswer(error);
    });
}

int SimulatedAdNetwork::subscribeAppState(std::function<void(AppState)> subscriber) {
    std::lock_guard<std::mutex> lock(subscribersMutex_);
    subscribers_.emplace_back(nextSubscription_, std::move(subscriber));
    return nextSubscription_++;
}

void SimulatedAdNetwork::unsubscribeAppState(int subscription) {
    std::lock_guard<std::mutex> lock(subscribersMutex_);
    subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(),
                                      [subscription](auto& s) { return s.first == subscription; }),
                       subscribers_.end());
}

void SimulatedAdNetwork::notifyAppState(AppState state) {
    // Copied under the lock and called after it is released, so a subscriber can subscribe or
    // unsubscribe from inside its callback without deadlock. One removed after this point still
    // gets this notice.
    std::vector<std::function<void(AppState)>> targets;
    {
        std::lock_guard<std::mutex> lock(subscribersMutex_);
        for (auto& s : subscribers_) targets.push_back(s.second);
    }
    raise([targets, state] {
        for (auto& subscriber : targets)
            if (subscriber) subscriber(state);
    });
}

void SimulatedAdNetwork::beginFrame(double gameTime) {
    // The order matters: answers run first so the actions they post run in this same frame, and
    // the ads are raised last, after those actions may have changed the scene.
    timer_->deliverDue(gameTime);
    mainThread_.runPending(world_.log());
    display_.keepInFront();
}

void SimulatedAdNetwork::raise(std::function<void()> callback) { timer_->schedule(world_.time(), std::move(callback)); }

void SimulatedAdNetwork::answer(std::function<void()> callback) {
    timer_->schedule(world_.time() + latency(), std::move(callback));
}

double SimulatedAdNetwork::latency() const {
    double seconds = world_.settings().getNumber(setting::kLatency);
    // NaN, infinite and negative settings all become no delay; an infinite due time would never
    // arrive.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

SimulatedAdNetwork::Fill SimulatedAdNetwork::decideFill() {
    const Settings& settings = world_.settings();
    std::string fill = settings.getString(setting::kFill);
    if (fill == "never") return Fill::Error;
    if (fill == "empty") return Fill::Empty;
    if (fill == "rate") {
        if (!fillSeeded_) {
            // Seeded once, at the first draw, so later changes to the seed have no effect. A
            // negative or NaN seed becomes 0, since the cast needs a value that is not negative.
            fillRandom_.reseed(uint64_t(std::max(0.0, settings.getNumber(setting::kFillSeed))));
            fillSeeded_ = true;
        }
        // At a rate of 0.8 a draw of 0.5 fills and a draw of 0.9 gives the error.
        return fillRandom_.range(0.0f, 1.0f) < float(settings.getNumber(setting::kFillRate)) ? Fill::Ad : Fill::Error;
    }
    if (fill != "always" && !fillWarned_) {
        fillWarned_ = true;
        world_.log().warn("ads: setting " + std::string(setting::kFill) + " is '" + fill +
                          "', not always, never, rate or empty; every load fills");
    }
    return Fill::Ad;
}

AdError SimulatedAdNetwork::noFillError() const {
    const Settings& settings = world_.settings();
    return {int(settings.getNumber(setting::kErrorCode)), settings.getString(setting::kErrorMessage)};
}

Reward SimulatedAdNetwork::reward() const {
    const Settings& settings = world_.settings();
    return {settings.getString(setting::kRewardType), settings.getNumber(setting::kRewardAmount)};
}

AdValue SimulatedAdNetwork::paidValue() const {
    const Settings& settings = world_.settings();
    // The amount is in millionths, so 1200 means 0.0012 of the currency unit; the cast drops any
    // fraction of a micro.
    return {settings.getString(setting::kPaidCurrency), int64_t(settings.getNumber(setting::kPaidValue))};
}

}  // namespace engine::ads

// The ad network the game talks to here: a stand-in for the advertising SDK that never
// leaves the process. Loads fill or fail after a latency, as the ads.* settings say
// (ad_settings.h); answers fall due on the game's clock and are delivered on the
// callback thread (callback_timer.h); shown ads are drawn by AdDisplay. Everything is
// deterministic for a given seed and settings.
//
// Owned by the World, which calls beginFrame at the start of every frame. All public
// calls are main-thread calls, except those the simulated ads make from the callback
// thread (raise, answer), which only schedule.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/ads/ad_display.h"
#include "engine/ads/ad_sdk.h"
#include "engine/ads/callback_timer.h"
#include "engine/core/random.h"

namespace engine::ads {

class SimulatedAdNetwork final : public AdSdk {
public:
    // Declares the ads.* settings, so it must be made before the settings are loaded.
    // `world` must outlive the network.
    explicit SimulatedAdNetwork(World& world);
    ~SimulatedAdNetwork() override;

    void setPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void setRequestConfiguration(const RequestConfiguration& configuration) override { configuration_ = configuration; }
    void initialize(std::function<void()> onComplete) override;
    AdSize adaptiveBannerSize(Orientation orientation) const override;
    std::shared_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded,
              Orientation orientation) override;
    void openAdInspector(InspectorCallback onAnswer) override;
    int subscribeAppState(std::function<void(AppState)> subscriber) override;
    void unsubscribeAppState(int subscription) override;
    void notifyAppState(AppState state) override;
    void beginFrame(double gameTime) override;

    // What the game asked for, for tests and the inspector.
    bool pauseOnBackground() const { return pauseOnBackground_; }
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    // What one load carried: its format, the request and the configuration in force.
    struct SentRequest {
        AdFormat format;
        AdRequest request;
        RequestConfiguration configuration;
    };
    // Every request of a load, oldest first.
    const std::vector<SentRequest>& requests() const { return requests_; }
    // Records a load's request; the answer's ad keeps the number it returns.
    size_t recordRequest(AdFormat format, const AdRequest& request) {
        requests_.push_back({format, request, configuration_});
        return requests_.size() - 1;
    }
    // Every time an ad came on the screen (a banner each time it is drawn again), with the
    // number of the request it answered, so a test can tell what the player was shown.
    struct ShownAd {
        AdFormat format;
        size_t request;
    };
    const std::vector<ShownAd>& shown() const { return shown_; }
    void recordShown(AdFormat format, size_t request) { shown_.push_back({format, request}); }
    AdDisplay& display() { return display_; }
    // Tests deliver answers without running the main-thread queue (a held main thread).
    CallbackTimer& callbacks() { return *timer_; }

    // Used by the simulated ads. Schedules `callback` on the callback thread in the next
    // delivery (raise) or after the configured latency (answer).
    void raise(std::function<void()> callback);
    void answer(std::function<void()> callback);
    // What the next load answers: an ad, the configured error, or nothing at all.
    enum class Fill { Ad, Error, Empty };
    Fill decideFill();
    AdError noFillError() const;
    Reward reward() const;
    AdValue paidValue() const;

private:
    double latency() const;

    World& world_;
    AdDisplay display_;
    Random fillRandom_;
    bool fillSeeded_ = false;
    bool fillWarned_ = false;
    bool pauseOnBackground_ = false;
    RequestConfiguration configuration_;
    std::vector<SentRequest> requests_;
    std::vector<ShownAd> shown_;
    std::mutex subscribersMutex_;
    std::vector<std::pair<int, std::function<void(AppState)>>> subscribers_;
    int nextSubscription_ = 1;
    // Last, so it goes first: its worker thread stops before anything it may touch.
    std::unique_ptr<CallbackTimer> timer_;
};

}  // namespace engine::ads

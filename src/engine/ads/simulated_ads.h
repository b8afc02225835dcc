// The simulated network's banner and full-screen ads. Their state is the main thread's;
// only a banner's `destroyed_` is also read on the callback thread, so a late answer for
// a banner destroyed meanwhile is dropped there.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/ads/ad_sdk.h"

namespace engine::ads {

class SimulatedAdNetwork;

class SimulatedBanner final : public BannerAd, public std::enable_shared_from_this<SimulatedBanner> {
public:
    // `network` must outlive the banner's use (the network owns every pending answer).
    SimulatedBanner(SimulatedAdNetwork& network, std::string unitId, AdSize size, AdPosition position);
    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

private:
    void display();
    void openLandingPage();

    SimulatedAdNetwork& network_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    size_t request_ = 0;  // the network's number of the last load's request
    bool loaded_ = false;
    bool hidden_ = false;
    std::atomic<bool> destroyed_{false};
};

class SimulatedFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    // `request`: the network's number of the request this ad answers.
    SimulatedFullScreenAd(SimulatedAdNetwork& network, AdFormat format, std::string unitId, size_t request);
    AdFormat format() const override { return format_; }
    bool canShow() const override { return !shown_ && !destroyed_; }
    void show(std::function<void(const Reward&)> onReward) override;
    void destroy() override;

private:
    void close(std::function<void(const Reward&)> onReward);
    void failToShow(const std::string& why);

    SimulatedAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    size_t request_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace engine::ads

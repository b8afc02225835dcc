/*
 * Ads here live on two threads: the main thread loads, draws and closes them, while the game's
 * event handlers run on the callback thread. A banner's load settles its outcome at once, hands it
 * to the network to deliver after the latency, and the delivery posts the drawing back to the main
 * thread. Full-screen ads are drawn straight from show, and their events go through fire, so a
 * handler does not run inside the call that caused it.
 */
#include "engine/ads/simulated_ads.h"

#include <stdexcept>
#include <utility>

#include "engine/ads/simulated_ad_network.h"

namespace engine::ads {

namespace {

const char* title(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Test ad: sponsor page";
        case AdFormat::Interstitial: return "Test ad: interstitial";
        case AdFormat::Rewarded: return "Test ad: rewarded";
        case AdFormat::RewardedInterstitial: return "Test ad: rewarded interstitial";
        case AdFormat::AppOpen: return "Test ad: app open";
    }
    return "Test ad";
}

bool grantsReward(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

// An event of `self`, called on the callback thread if it is set by then.
template <class Self, class Event, class... Args>
void fire(SimulatedAdNetwork& network, const std::shared_ptr<Self>& self, Event event, Args... args) {
    // The closure shares ownership of the ad and copies the arguments, so the event can still be
    // delivered after the game has let go of the ad.
    network.raise([self, event, args...] {
        auto& handler = self->events.*event;
        if (handler) handler(args...);
    });
}

}  // namespace

// --- Banner --------------------------------------------------------------------------------

SimulatedBanner::SimulatedBanner(SimulatedAdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {}

void SimulatedBanner::load(const AdRequest& request) {
    // Recorded before the outcome is decided, so loads that fail are counted too. loaded_ is left
    // as it was: a banner that has loaded once can still be drawn while a reload is pending or
    // after it fails.
    request_ = network_.recordRequest(AdFormat::Banner, request);
    // A banner has no empty answer: no ad is a load failure.
    bool fills = network_.decideFill() == SimulatedAdNetwork::Fill::Ad;
    // Both values are read on the main thread and travel as copies, so the delivery need not ask
    // the network for them from the callback thread.
    AdError error = network_.noFillError();
    AdValue paid = network_.paidValue();
    auto self = shared_from_this();
    network_.answer([self, fills, error, paid] {
        if (self->destroyed_) return;
        SimulatedAdNetwork& network = self->network_;
        if (!fills) {
            if (self->events.loadFailed) self->events.loadFailed(error);
            return;
        }
        // loaded_ and the display belong to the main thread, hence the post. The handlers below do
        // not wait for it and may hear of the load before the banner is drawn. A destroy in
        // between is caught by the check in display().
        network.mainThread().post([self] {
            self->loaded_ = true;
            self->display();
        });
        if (self->events.loaded) self->events.loaded();
        if (self->events.impression) self->events.impression();
        if (self->events.paid) self->events.paid(paid);
    });
}

void SimulatedBanner::show() {
    if (destroyed_) throw std::runtime_error("the banner view has been destroyed");
    // Before the load is answered this only clears the flag, and the answer draws the banner
    // later; hide() likewise keeps a pending banner from appearing.
    hidden_ = false;
    display();
}

void SimulatedBanner::hide() {
    hidden_ = true;
    // The display's calls do not say which banner they mean, so a destroyed one keeps away from
    // whatever is drawn there now. The early return in destroy() does the same for repeated calls.
    if (!destroyed_) network_.display().hideBanner();
}

void SimulatedBanner::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    network_.display().removeBanner();
}

// Drawn once loaded, unless hidden or destroyed meanwhile.
void SimulatedBanner::display() {
    if (destroyed_ || hidden_ || !loaded_) return;
    network_.recordShown(AdFormat::Banner, request_);
    // The display keeps this tap handler, so it holds the banner weakly: a tap after the banner is
    // gone does nothing. The network is captured separately because it must be reachable without
    // the banner.
    std::weak_ptr<SimulatedBanner> weak = weak_from_this();
    SimulatedAdNetwork* network = &network_;
    network_.display().showBanner("Test ad: simulated banner", size_, position_, [weak, network] {
        network->tapped(AdFormat::Banner, [weak] {
            if (auto self = weak.lock()) self->openLandingPage();
        });
    });
}

// A tap on the banner opens its page over the game, as a real banner's click does.
void SimulatedBanner::openLandingPage() {
    if (network_.display().fullScreenShown()) return;
    auto self = shared_from_this();
    fire(network_, self, &BannerAdEvents::clicked);
    fire(network_, self, &BannerAdEvents::opened);
    // Taps on the page itself do nothing. The close handler owns the banner, so closed is still
    // raised if the game drops the banner while its page is open.
    network_.display().showFullScreen(title(AdFormat::Banner), [] {}, [self] {
        self->network_.display().removeFullScreen();
        fire(self->network_, self, &BannerAdEvents::closed);
    });
}

// --- Full-screen ads -------------------------------------------------------------------------

SimulatedFullScreenAd::SimulatedFullScreenAd(SimulatedAdNetwork& network, AdFormat format, std::string unitId,
                                             size_t request)
    : network_(network), format_(format), unitId_(std::move(unitId)), request_(request) {}

// Every refusal is reported through failedToShow, not thrown. shown_ is set only once all checks
// pass, so an ad refused because another was on the screen can be shown after that one closes.
void SimulatedFullScreenAd::show(std::function<void(const Reward&)> onReward) {
    if (destroyed_) return failToShow("The ad has been destroyed.");
    if (shown_) return failToShow("The ad has already been shown.");
    if (network_.display().fullScreenShown()) return failToShow("Another full-screen ad is showing.");
    shown_ = true;
    network_.recordShown(format_, request_);
    // The drawn ad keeps its ad alive: the game may let go of an ad the player still sees.
    auto self = shared_from_this();
    network_.display().showFullScreen(
        title(format_),
        [self] {
            std::weak_ptr<SimulatedFullScreenAd> weak = self;
            self->network_.tapped(self->format_, [weak] {
                if (auto ad = weak.lock()) fire(ad->network_, ad, &FullScreenAdEvents::clicked);
            });
        },
        [self, onReward = std::move(onReward)] { self->close(onReward); });
    fire(network_, self, &FullScreenAdEvents::opened);
    fire(network_, self, &FullScreenAdEvents::impression);
    fire(network_, self, &FullScreenAdEvents::paid, network_.paidValue());
}

// The player closed the ad: the rewarded kinds grant their reward first.
void SimulatedFullScreenAd::close(std::function<void(const Reward&)> onReward) {
    // Taken down before the events are raised, so a handler that shows the next ad is not refused
    // on account of this one.
    network_.display().removeFullScreen();
    if (grantsReward(format_) && onReward) {
        Reward reward = network_.reward();
        network_.raise([onReward, reward] { onReward(reward); });
    }
    fire(network_, shared_from_this(), &FullScreenAdEvents::closed);
}

// Only bars later shows: an ad already on the screen stays until the player closes it, and still
// grants its reward.
void SimulatedFullScreenAd::destroy() { destroyed_ = true; }

void SimulatedFullScreenAd::failToShow(const std::string& why) {
    // All refusals share code 1 and differ only in their message. The ad must be owned by a
    // shared_ptr, or shared_from_this throws.
    fire(network_, shared_from_this(), &FullScreenAdEvents::failedToShow, AdError{1, why});
}

}  // namespace engine::ads

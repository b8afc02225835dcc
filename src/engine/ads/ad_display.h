// Draws the simulated ads as ordinary engine objects that survive scene loads, so the
// normal renderer draws them and the normal pointer routes taps to them: a banner strip
// (Image, Button, Label) at the top of the screen, and a full-screen ad (a full-screen
// Image and Button that swallow taps, a Label, and a large close Button). Main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/ads/ad_types.h"
#include "engine/core/ref.h"

namespace engine::ads {

inline constexpr const char* kBannerNodeName = "AdBanner";
inline constexpr const char* kFullScreenNodeName = "AdFullScreen";
inline constexpr const char* kCloseButtonName = "AdCloseButton";  // a child of the full-screen ad
// The close button's side on screen: well above the 44-56 px that touch guidelines ask for.
inline constexpr float kCloseButtonPixels = 80;

class AdDisplay {
public:
    // `world` must outlive the display.
    explicit AdDisplay(World& world) : world_(world) {}

    // Shows the strip (built the first time), `size` in screen pixels; a tap calls onTap.
    void showBanner(const std::string& text, AdSize size, AdPosition position, std::function<void()> onTap);
    void hideBanner();
    void removeBanner();

    // Covers the screen: a tap on the ad calls onTap, the close button onClose.
    void showFullScreen(const std::string& text, std::function<void()> onTap, std::function<void()> onClose);
    void removeFullScreen();
    bool fullScreenShown() const;

    // A scene loaded after the ads were drawn puts its objects in front of them; this
    // puts the ads back in front (other survivors, such as the exit panel, keep their place).
    void keepInFront();

private:
    World& world_;
    NodeRef banner_;
    NodeRef fullScreen_;
};

}  // namespace engine::ads

#include "engine/ads/ad_display.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_anchor.h"

namespace engine::ads {

namespace {

constexpr Colour kInk{0.25f, 0.15f, 0.4f, 1};
constexpr Colour kAdSurround{220 / 255.0f, 235 / 255.0f, 1, 1};  // the full-screen ad picture's background

Node& makeRoot(World& world, const char* name) {
    Node& node = world.createNode(name);
    world.keepAcrossLoads(node);
    return node;
}

Label& addLabel(World& world, Node& parent, const char* name, const std::string& text, Vec3 position, float fontSize) {
    Node& node = world.createNode(name, &parent);
    node.setLocalPosition(position);
    auto& label = node.add<Label>();
    label.text = text;
    label.colour = kInk;
    label.fontSize = fontSize;
    label.size = {10, fontSize * 1.5f};
    return label;
}

// Roots are drawn and hit in order: re-rooting through another root moves `node` to
// the end of that order without touching its transform.
void raise(World& world, Node& node) {
    for (Node* other : world.roots()) {
        if (other == &node || !other->activeInTree() || other->destroyPending()) continue;
        node.setParent(other, false);
        node.setParent(nullptr, false);
        return;
    }
}

bool sceneObjectInFront(World& world, const Node& node) {
    auto roots = world.roots();
    auto at = std::find(roots.begin(), roots.end(), &node);
    if (at == roots.end()) return false;
    return std::any_of(at + 1, roots.end(), [](Node* n) { return !n->keptAcrossLoads() && !n->destroyPending(); });
}

}  // namespace

void AdDisplay::showBanner(const std::string& text, AdSize size, AdPosition position, std::function<void()> onTap) {
    const Camera& camera = world_.camera();
    float ppu = camera.pixelsPerUnit();
    Vec2 extent{float(size.width) / ppu, float(size.height) / ppu};
    float y = position == AdPosition::Top ? camera.halfHeight() - extent.y / 2 : -camera.halfHeight() + extent.y / 2;
    if (!banner_) {
        Node& root = makeRoot(world_, kBannerNodeName);
        root.add<Image>();
        root.add<Button>();
        root.add<ScreenAnchor>();
        addLabel(world_, root, "AdBannerText", text, {0, 0, 0}, 0.45f);
        banner_ = root;
    }
    Node& root = *banner_;
    root.setLocalPosition({camera.centre().x, camera.centre().y + y, 0});
    // At the screen's edge however tall the screen is.
    auto* anchor = root.get<ScreenAnchor>();
    anchor->edge = position == AdPosition::Top ? ScreenAnchor::Edge::Top : ScreenAnchor::Edge::Bottom;
    anchor->placed();
    auto* image = root.get<Image>();
    image->picture = "ad_banner";
    image->size = extent;
    auto* button = root.get<Button>();
    button->size = extent;
    button->handlers.clear();
    button->bind("ads.banner.tap", std::move(onTap));
    root.setActive(true);
}

void AdDisplay::hideBanner() {
    if (Node* root = banner_.get()) root->setActive(false);
}

void AdDisplay::removeBanner() {
    if (Node* root = banner_.get()) world_.destroy(*root);
    banner_ = nullptr;
}

void AdDisplay::showFullScreen(const std::string& text, std::function<void()> onTap, std::function<void()> onClose) {
    removeFullScreen();
    const Camera& camera = world_.camera();
    // The whole view, however tall the screen is now: the ad's picture, drawn for the
    // game's own shape, on a surround of its background colour.
    Vec2 screen{camera.halfWidth() * 2, camera.viewHalfHeight() * 2};
    Node& root = makeRoot(world_, kFullScreenNodeName);
    root.setLocalPosition({camera.centre().x, camera.centre().y, 0});
    auto& surround = root.add<Image>();
    surround.colour = kAdSurround;
    surround.size = screen;
    surround.coversScreen = true;  // beside the play column of a wide screen too
    Node& pictureNode = world_.createNode("AdPicture", &root);
    auto& image = pictureNode.add<Image>();
    image.picture = "ad_fullscreen";
    image.size = {camera.halfWidth() * 2, camera.halfHeight() * 2};
    // The whole screen is the ad: a tap anywhere but the close button is a click on it,
    // and never reaches the scene underneath.
    auto& body = root.add<Button>();
    body.size = screen;
    body.bind("ads.fullScreen.tap", std::move(onTap));
    addLabel(world_, root, "AdTitle", text, {0, 1, 0}, 0.8f);

    // A child who cannot read must still find the way out: a big white-ringed X on a
    // dark disc in the top corner, no words needed.
    float side = std::max(kCloseButtonPixels / camera.pixelsPerUnit(), 1.0f);
    Node& close = world_.createNode(kCloseButtonName, &root);
    close.setLocalPosition({camera.halfWidth() - side * 0.7f, camera.viewHalfHeight() - side * 0.7f, 0});
    auto& closeImage = close.add<Image>();
    closeImage.picture = "ad_close";
    closeImage.size = {side, side};
    auto& closeButton = close.add<Button>();
    closeButton.size = {side, side};
    closeButton.bind("ads.fullScreen.close", std::move(onClose));
    fullScreen_ = root;
}

void AdDisplay::removeFullScreen() {
    if (Node* root = fullScreen_.get()) world_.destroy(*root);
    fullScreen_ = nullptr;
}

bool AdDisplay::fullScreenShown() const { return fullScreen_.get() != nullptr; }

void AdDisplay::keepInFront() {
    Node* banner = banner_.get();
    Node* fullScreen = fullScreen_.get();
    bool behind = (banner && sceneObjectInFront(world_, *banner)) || (fullScreen && sceneObjectInFront(world_, *fullScreen));
    if (!behind) return;
    // The full-screen ad goes last: it covers the banner too.
    if (banner) raise(world_, *banner);
    if (fullScreen) raise(world_, *fullScreen);
}

}  // namespace engine::ads

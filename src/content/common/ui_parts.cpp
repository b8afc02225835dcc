/*
 * Small builders for interface and scene parts, which set the basic fields and return a reference
 * for the caller to adjust further. They stack: a button is an image node with a Button added, and
 * a shade is a button whose image is tinted and stretched over the screen. The backdrop and the
 * shade read the camera's size once, when built, so the camera must be set up first.
 */
#include "content/common/ui_parts.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace content {

engine::Image& addImage(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                        engine::Vec3 position, engine::Vec2 size) {
    engine::Node& n = w.createNode(std::move(name), parent);
    n.setLocalPosition(position);
    auto& image = n.add<engine::Image>();
    image.picture = std::move(picture);
    image.size = size;
    return image;
}

engine::Label& addLabel(engine::World& w, engine::Node* parent, std::string name, std::string text,
                        engine::Vec3 position, engine::Vec2 size, float fontSize, engine::Colour colour) {
    engine::Node& n = w.createNode(std::move(name), parent);
    n.setLocalPosition(position);
    auto& label = n.add<engine::Label>();
    label.text = std::move(text);
    label.size = size;
    label.fontSize = fontSize;
    label.colour = colour;
    return label;
}

engine::Button& addButton(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                          engine::Vec3 position, engine::Vec2 size) {
    engine::Image& image = addImage(w, parent, std::move(name), std::move(picture), position, size);
    // Image and Button share one node but hold separate sizes, so a later resize has to change
    // both.
    auto& button = image.node().add<engine::Button>();
    button.size = size;
    return button;
}

engine::Node& addBackdrop(engine::World& w, std::string picture) {
    engine::Node& n = w.createNode("Background");
    auto& sprite = n.add<engine::Sprite>();
    sprite.picture = std::move(picture);
    // The camera reports half extents, hence the doubling.
    sprite.size = {2 * w.camera().halfWidth(), 2 * w.camera().halfHeight()};
    // Far below the level orders, which start at 10, so the backdrop stays behind them.
    sprite.sortingOrder = -100;
    sprite.backdrop = true;
    return n;
}

// Hands back the node it was given, so the call can wrap an expression that builds one.
engine::Node& anchorTo(engine::Node& node, engine::ScreenAnchor::Edge edge) {
    node.add<engine::ScreenAnchor>().edge = edge;
    return node;
}

engine::Button& addShade(engine::World& w, engine::Node& parent, engine::Colour colour) {
    // Height is derived from the width and the tallest view ratio, not from the camera's current
    // height.
    float width = 2 * w.camera().halfWidth();
    engine::Button& shade =
        addButton(w, &parent, "Shade", "shell_plain", {0, 0, 0}, {width, width * engine::ScreenMapping::kTallestView});
    // addButton has just put an Image on this node, so the lookup finds one.
    engine::Image& image = *shade.node().get<engine::Image>();
    image.colour = colour;
    image.coversScreen = true;
    return shade;
}

engine::Particles& addBurst(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                            int count, float speed) {
    auto& particles = w.createNode(std::move(name), parent).add<engine::Particles>();
    particles.picture = std::move(picture);
    particles.burst = count;
    particles.speed = speed;
    particles.duration = 0.6f;
    particles.lifetime = 0.9f;
    particles.size = 0.45f;
    // Equal to level_order::kTool, so a burst meant to show above tools needs a higher order set
    // through the returned reference.
    particles.sortingOrder = 60;
    return particles;
}

// Only the clip is set here; looping, volume and playOnEnable are up to the caller, as
// addSceneFrame does for its music.
engine::Sound& addSound(engine::World& w, engine::Node* parent, std::string name, std::string clip) {
    auto& sound = w.createNode(std::move(name), parent).add<engine::Sound>();
    sound.clip = std::move(clip);
    return sound;
}

}  // namespace content

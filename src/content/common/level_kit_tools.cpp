/*
 * Assembles the node trees that tool play runs on. The builders nest from the outside in: a tray,
 * slots in it, a tool in a slot, then contact boxes and particles on the tool; coverage layers
 * stand apart as roots. Triggers, masks and pulses are created switched off, and coverage pictures
 * and points inactive, so later code has to enable them.
 */
#include "content/common/level_kit_tools.h"

#include <algorithm>

#include "content/common/sorting_order.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/press_area.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"

namespace content {

// The holder takes the resting place, so the returned tray only has to move from local x =
// enterFrom to 0, wherever the holder stands.
engine::Node& addToolTray(engine::World& w, engine::Vec3 rest, float enterFrom, float shelfLeft, float shelfWidth) {
    engine::Node& holder = w.createNode("toolTray");
    holder.setLocalPosition(rest);
    engine::Node& tray = w.createNode("group1", &holder);
    tray.setLocalPosition({enterFrom, 0, 0});
    auto& shelf = w.createNode("shelf", &tray).add<engine::Sprite>();
    // A sprite is placed by its centre, hence the half width: shelfLeft -3 and shelfWidth 10 give
    // centre 2 and a span from -3 to 7.
    shelf.node().setLocalPosition({shelfLeft + shelfWidth / 2, -0.35f, 0});
    shelf.picture = "spa_shelf";
    shelf.size = {shelfWidth, 2.7f};
    shelf.sortingOrder = level_order::kTray;
    shelf.furniture = true;
    return tray;
}

engine::Node& addSlot(engine::World& w, engine::Node& parent, std::string name, engine::Vec3 at) {
    engine::Node& slot = w.createNode(std::move(name), &parent);
    slot.setLocalPosition(at);
    return slot;
}

engine::Node& addTool(engine::World& w, engine::Node& slot, const ToolLook& look) {
    engine::Node& tool = w.createNode(look.name, &slot);
    tool.setLocalScale({look.restScale, look.restScale, 1});
    tool.setLocalRotation({0, 0, look.rotation});
    auto& sprite = tool.add<engine::Sprite>();
    sprite.picture = look.picture;
    sprite.size = look.size;
    sprite.sortingOrder = level_order::kTool;
    auto& grab = tool.add<engine::BoxTrigger>();
    grab.size = look.size;
    grab.setEnabled(false);
    // A tool thinner than a fingertip at rest gets a press-only box around it: its own
    // box may be what it touches its target with, so that one keeps the tool's size.
    float reach = kFingertip / look.restScale;
    // Node scale shrinks the press area too, so reach is the fingertip in local units and
    // restScale must be above zero. At restScale 0.5 reach is 2.4 and a 1.9 by 1.9 tool gets a 2.4
    // by 2.4 area; at scale 1 reach is 1.2 and it gets none.
    if (look.size.x < reach || look.size.y < reach)
        tool.add<engine::PressArea>().size = {std::max(look.size.x, reach), std::max(look.size.y, reach)};
    tool.add<engine::Body>().gravityScale = 0;
    tool.add<game::level3DragTool>();
    auto& pulse = tool.add<game::ScaleHelper2>();
    // FinalScale is a whole local scale, not a factor on the current one: restScale 0.5 and pulse
    // 1.15 give 0.575.
    float swell = look.restScale * look.pulse;
    pulse.FinalScale = {swell, swell, 1};
    pulse.easeType = engine::Ease::InOutSine;
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.time = 0.5f;
    pulse.setEnabled(false);
    return tool;
}

// As a child, the box follows the tool's scale and turn, and can be enabled apart from the tool's
// own grab box.
engine::Node& addContactCollider(engine::World& w, engine::Node& tool, std::string name, engine::Vec2 size) {
    engine::Node& contact = w.createNode(std::move(name), &tool);
    auto& box = contact.add<engine::BoxTrigger>();
    box.size = size;
    box.setEnabled(false);
    contact.add<game::level3DragTool>();
    return contact;
}

engine::Particles& addToolParticles(engine::World& w, engine::Node& tool, std::string name, std::string picture,
                                    engine::Vec3 at) {
    auto& effect = w.createNode(std::move(name), &tool).add<engine::Particles>();
    effect.node().setLocalPosition(at);
    effect.picture = std::move(picture);
    // 55 lies between the tray's 40 and the tool's 60, so the effect shows over the shelf but
    // behind the tool.
    effect.sortingOrder = level_order::kBubbles;
    return effect;
}

engine::Node& addCoverageLayer(engine::World& w, const CoverageLayerDef& def) {
    engine::Node& layer = w.createNode(def.name);
    layer.setLocalPosition(def.at);
    auto& picture = w.createNode("picture", &layer).add<engine::Sprite>();
    picture.picture = def.picture;
    picture.size = def.pictureSize;
    picture.sortingOrder = def.order;
    // With no mask enabled nothing of the picture is drawn, even once its node is active.
    picture.mask = engine::MaskMode::VisibleInside;
    picture.node().setActive(false);

    engine::Node& points = w.createNode("points", &layer);
    for (size_t i = 0; i < def.points.size(); ++i) {
        engine::Node& point = w.createNode("point" + std::to_string(i), &points);
        point.setTag("mask");
        point.setLocalPosition({def.points[i].x, def.points[i].y, 0});
        auto& trigger = point.add<engine::CircleTrigger>();
        trigger.radius = def.pointRadius;
        trigger.setEnabled(false);
        auto& mask = point.add<engine::Mask>();
        mask.radius = def.maskRadius;
        // Limiting the mask to one order keeps foam points at 30 from uncovering a second foam
        // picture at 31.
        mask.minOrder = mask.maxOrder = def.order;
        mask.setEnabled(false);
        point.setActive(false);
    }
    return layer;
}

engine::Sprite& addSpriteNode(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                              engine::Vec3 at, engine::Vec2 size, int order) {
    auto& sprite = w.createNode(std::move(name), parent).add<engine::Sprite>();
    sprite.node().setLocalPosition(at);
    sprite.picture = std::move(picture);
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

// Scaling comes before the offset, so the offset is in final units: (2, 1) at scale 0.5 with
// offset (1, 0) becomes (2, 0.5).
std::vector<engine::Vec2> placed(const std::vector<engine::Vec2>& points, float scale, engine::Vec2 offset) {
    std::vector<engine::Vec2> out;
    for (engine::Vec2 p : points) out.push_back(p * scale + offset);
    return out;
}

}  // namespace content

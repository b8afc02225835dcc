// Building blocks of a level's tool play: the sliding tool tray `group1` with its
// slots, the tools (picture, grab area on a body, tool component, pulse), their contact
// colliders, and the coverage layers whose points are built by a loop. Every tool is
// built unarmed: its grab area and pulse stay off until its stage's prompt arms it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/render/sprite.h"

namespace content {

// The tray rests at `rest` (world) inside a holder; group1 starts `enterFrom` units to
// the right of it and slides in when the level opens. The shelf spans `shelfWidth`
// from `shelfLeft` (tray-local), so tools out of view come in as the tray slides.
engine::Node& addToolTray(engine::World& w, engine::Vec3 rest, float enterFrom, float shelfLeft, float shelfWidth);
// A tool's home inside the tray (or inside another slot).
engine::Node& addSlot(engine::World& w, engine::Node& parent, std::string name, engine::Vec3 at);

// The least width and height a child's finger needs to press something: 56 px of the
// 540-wide layout, with a little to spare.
inline constexpr float kFingertip = 1.2f;

struct ToolLook {
    std::string name;           // the tool tables match this
    std::string picture;
    engine::Vec2 size{1.9f, 1.9f};  // drawn size at scale 1
    float restScale = 1;        // its scale in the tray
    float rotation = 0;         // its turn in the tray (z degrees)
    float pulse = 1.15f;        // the pulse swells it to restScale × pulse
};
engine::Node& addTool(engine::World& w, engine::Node& slot, const ToolLook& look);
// The box collider a tool touches its targets with, on a child centred on the tool's
// origin, disabled until the tool is pressed. `size` is in the tool's local units.
engine::Node& addContactCollider(engine::World& w, engine::Node& tool, std::string name, engine::Vec2 size);
// An effect on a child of a tool (drops, water, bubbles), stopped until a stage plays it.
engine::Particles& addToolParticles(engine::World& w, engine::Node& tool, std::string name, std::string picture,
                                    engine::Vec3 at);

struct CoverageLayerDef {
    std::string name;
    std::string picture;           // child 0: drawn only inside the points' enabled masks
    engine::Vec3 at;               // world centre
    engine::Vec2 pictureSize;
    int order = 30;                // the picture's sorting order; the masks apply to it alone
    std::vector<engine::Vec2> points;  // relative to `at`
    float pointRadius = 0.4f;      // the circle trigger a tool's contact collider finds
    float maskRadius = 0.95f;      // how much of the picture one point reveals
};
// Child 0 the picture (hidden), child 1 the points: tagged "mask", inactive, mask and
// collider off until a stage arms the layer.
engine::Node& addCoverageLayer(engine::World& w, const CoverageLayerDef& def);

// A picture in the world under `parent` (a root when null), at local `at`.
engine::Sprite& addSpriteNode(engine::World& w, engine::Node* parent, std::string name, std::string picture,
                              engine::Vec3 at, engine::Vec2 size, int order);

// `points` scaled by `scale` and moved by `offset`, for a figure drawn at that scale.
std::vector<engine::Vec2> placed(const std::vector<engine::Vec2>& points, float scale, engine::Vec2 offset = {});

}  // namespace content

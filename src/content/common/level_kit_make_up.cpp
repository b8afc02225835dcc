#include "content/common/level_kit_make_up.h"

#include <string>
#include <vector>

#include "content/common/grid_sequence.h"
#include "content/common/level_kit_tools.h"
#include "content/common/sorting_order.h"
#include "content/common/ui_parts.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/stages/level3.h"

namespace content {

namespace {

// The same count sizes a grid's icons and its list of applied pictures, so icon i has a picture i,
// as mk_lipstick_2 has mk_lips_2.
constexpr int kShades = 6;
// An index into kCategories, which has to stay on the "lensGlint" row because addFaceLayer treats
// that row differently.
constexpr int kLensCategory = 4;
constexpr int kAccessoryCategory = 5;
constexpr int kPreviewOrder = 24;  // category k draws at kPreviewOrder + k, so its points reveal it alone
// Where the brushes wait by the face (world); (-20, 0) and (-10, -5) from here are out of view.
constexpr engine::Vec3 kBrushSlot{3.4f, 1.4f, 0};

// `count` is how many names to make, not the last number: from 3 with a count of 2 gives the stem
// with 3 and 4. A count of zero gives an empty list.
std::vector<std::string> numbered(const std::string& stem, int count, int from = 0) {
    std::vector<std::string> out;
    for (int i = from; i < from + count; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// One category's look on the face, in the girl's own units (girl_figure.h): the
// preview's place and size, its coverage points and the brush that applies it.
struct Category {
    const char* name;
    engine::Vec2 at;
    engine::Vec2 size;
    // A lips point at (0.22, 0) therefore lies at (0.22, -0.85) on the figure, and moving `at`
    // carries the points along.
    std::vector<engine::Vec2> points;  // relative to `at`
    const char* brush;
    engine::Vec2 brushSize;
};

const Category kCategories[] = {
    {"lips", {0, -0.85f}, {0.8f, 0.4f}, {{-0.22f, 0}, {0, 0.02f}, {0.22f, 0}}, "mk_brushLip", {0.65f, 2.6f}},
    {"eyeShadow", {0, 0.3f}, {2.0f, 0.6f}, {{-0.8f, 0}, {-0.45f, 0.05f}, {0.45f, 0.05f}, {0.8f, 0}}, "mk_brushShadow",
     {0.75f, 2.6f}},
    // Centred on the blush her face already has, so one patch per cheek shows.
    {"blush", {0, -0.6f}, {2.4f, 0.8f}, {{-0.95f, 0}, {-0.7f, 0}, {0.7f, 0}, {0.95f, 0}}, "mk_brushBlush",
     {1.0f, 2.5f}},
    {"eyeliner", {0, 0.22f}, {2.0f, 0.5f}, {{-0.85f, 0}, {-0.4f, 0.05f}, {0.4f, 0.05f}, {0.85f, 0}}, "mk_pencil_0",
     {0.5f, 2.0f}},
    {"lensGlint", {0, 0.05f}, {2.2f, 0.8f}, {{-0.62f, 0}, {0.62f, 0}}, "mk_lensCase", {1.4f, 1.0f}},
    {"accessory", {0, 0}, {4.6f, 6.0f}, {{0.9f, -0.35f}, {1.15f, -0.6f}, {-1.4f, 1.9f}, {0, 2.5f}, {1.4f, 1.9f}},
     "mk_stickerIcon_0", {1.5f, 1.5f}},
};

// The shade icons of each grid and the pictures they put on (decSprites1..8).
struct Shades {
    std::vector<std::string> icons;
    std::vector<std::string> applied;
};

// Only the offset is scaled, then girlAt is added. With a girlScale of 2, the lips at (0, -0.85)
// land 1.7 below girlAt.
engine::Vec3 onFace(const LevelLayout& layout, engine::Vec2 figurePoint) {
    return layout.girlAt + engine::Vec3{figurePoint.x, figurePoint.y, 0} * layout.girlScale;
}

// The table is in figure units, so the place, size, points and mask radius are all brought to the
// girl's scale here. The points' touch radius stays 0.12 whatever her scale is.
engine::Node& addFaceLayer(engine::World& w, const LevelLayout& layout, int k) {
    const Category& c = kCategories[k];
    float s = layout.girlScale;
    CoverageLayerDef def{.name = c.name,
                         .picture = {},
                         .at = onFace(layout, c.at),
                         .pictureSize = c.size * s,
                         .order = kPreviewOrder + k,
                         .points = placed(c.points, s),
                         .pointRadius = 0.12f,  // a brush's tip finds one point at a time
                         .maskRadius = 0.45f * s};
    engine::Node& layer = addCoverageLayer(w, def);
    // The applied make-up: off until a category completes.
    auto& applied = layer.add<engine::Sprite>();
    // The same size and order as the preview, so the finished picture takes the preview's place on
    // the face without a jump.
    applied.size = def.pictureSize;
    applied.sortingOrder = def.order;
    applied.setEnabled(false);
    // The lens grid's glint is a plain sparkle over the eyes, not revealed by points.
    if (k == kLensCategory) {
        // Relies on the preview sprite being the layer's child 0. Its mask mode has to go, or the
        // glint would still depend on the points; its size and offset are fixed numbers that do
        // not follow girlScale.
        auto& glint = *layer.child(0).get<engine::Sprite>();
        glint.picture = "sparkles";
        glint.mask = engine::MaskMode::None;
        glint.size = {1.0f, 1.0f};
        layer.child(0).setLocalPosition({1.9f, 0.5f, 0});
    }
    return layer;
}

engine::Node& addBrush(engine::World& w, engine::Node& slot, int k) {
    const Category& c = kCategories[k];
    engine::Node& brush = addTool(w, slot, {.name = "brush", .picture = c.brush, .size = c.brushSize});
    // The collider is reached as child 0 just below, so no other child may come before it. On the
    // lip brush, 2.6 tall, it moves up 2.6 * 0.4 = 1.04, a little short of the top edge at 1.3.
    addContactCollider(w, brush, "brushCollider", {0.3f, 0.3f});
    // The working tip is its top end.
    brush.child(0).setLocalPosition({0, c.brushSize.y * 0.4f, 0});
    // Local to the slot, so the brush starts at world x 3.4 - 20 = -16.6. The six brushes share
    // one slot and start in the same place.
    brush.setLocalPosition({-20, 0, 0});
    return brush;
}

// A grid of the sequence with its shades, each bound to `handler`.
engine::Node& addMakeUpGrid(engine::World& w, game::level3& level, int k, const std::vector<std::string>& icons,
                            const char* handler, void (game::StylingStages::*choose)()) {
    // The bind lambda captures this function's parameters by reference, so it has to be called
    // before the function returns. Grid 0 alone starts at its resting place.
    return addSequenceGrid(w, level, {.number = k,
                                      .rest = kMakeUpGridRest,
                                      .items = icons,
                                      .pictureName = std::to_string(k),
                                      .bind = [&](engine::Button& b, int) { bindHandler<game::StylingStages>(b, level, handler, choose); },
                                      .tick = "tickBtnMPress",
                                      .onTick = &game::StylingStages::tickBtnMPress,
                                      .atRest = k == 0});
}

}  // namespace

void addMakeUp(engine::World& w, LevelKit& kit, const LevelLayout& layout) {
    game::level3& level = kit.level;
    // The level opens on grid 0 where it rests.
    level.stylingPlan.makeUp = true;
    level.levelPlan.opening = game::LevelPlan::Opening::FirstGrid;
    level.levelPlan.set({"DecoGrid", "pos", "circle2", "makeupParticle", "clickEffect"});
    const std::vector<std::string> lips = numbered("mk_lips_", kShades), shadows = numbered("mk_eyeshadow_", kShades),
                                   cheeks = numbered("mk_cheeks_", kShades), lashes = numbered("mk_lashes_", kShades),
                                   lenses = numbered("mk_lenses_", kShades), stickers = numbered("mk_sticker_", 3),
                                   bands = numbered("mk_band_", 3);
    level.decSprites1 = lips;
    level.decSprites2 = shadows;
    level.decSprites3 = cheeks;
    level.decSprites4 = lashes;
    level.decSprites6 = stickers;
    level.decSprites7 = bands;
    level.decSprites8 = lenses;

    for (int k = 0; k < 6; ++k) level.makeupArray.push_back(addFaceLayer(w, layout, k));
    engine::Node& slot = w.createNode("brushSlot");
    slot.setLocalPosition(kBrushSlot);
    for (int k = 0; k < 6; ++k) level.brushesArray.push_back(addBrush(w, slot, k));
    level.lens = kit.girl.findChild("lensG");

    using L = game::StylingStages;
    level.DecoGrid.push_back(addMakeUpGrid(w, level, 0, numbered("mk_lipstick_", kShades), "makeUpClick", &L::makeUpClick));
    level.DecoGrid.push_back(addMakeUpGrid(w, level, 1, numbered("mk_shadowPan_", kShades), "makeUpClick", &L::makeUpClick));
    level.DecoGrid.push_back(addMakeUpGrid(w, level, 2, numbered("mk_blushCompact_", kShades), "makeUpClick", &L::makeUpClick));
    level.DecoGrid.push_back(addMakeUpGrid(w, level, 3, numbered("mk_pencil_", kShades), "makeUpClick", &L::makeUpClick));
    level.DecoGrid.push_back(addMakeUpGrid(w, level, 4, numbered("mk_lensIcon_", kShades), "LensApply", &L::LensApply));
    std::vector<std::string> accessories = numbered("mk_stickerIcon_", 3);
    for (const std::string& band : numbered("mk_bandIcon_", 3)) accessories.push_back(band);
    engine::Node& last = addMakeUpGrid(w, level, 5, accessories, "makeUpClick", &L::makeUpClick);
    // Hair bands are numbered in their own array and tagged so.
    engine::Node& content = last.child(0).child(0);
    for (int i = 0; i < 3; ++i) {
        engine::Node& band = content.child(size_t(3 + i));
        band.setName(std::to_string(i));
        band.child(0).setTag("band");
    }
    level.DecoGrid.push_back(last);

    engine::Node& rest = w.createNode("pos");
    rest.setLocalPosition(kMakeUpGridRest);
    level.pos = rest;
    engine::Image& ring = addImage(w, nullptr, "circle2", "ring", {0, 0, 0}, {40, 40});
    ring.node().setLocalScale({0.06f, 0.06f, 0});
    ring.node().setActive(false);
    level.circle2 = ring.node();
    level.clickEffect = addBurst(w, nullptr, "clickEffect", "sparkle", 10, 2.5f);
    engine::Particles& sparkle = addBurst(w, nullptr, "makeupParticle", "sparkle", 6, 1.5f);
    sparkle.sortingOrder = level_order::kBubbles;
    level.makeupParticle = sparkle;
}

}  // namespace content

/*
 * Builds the scene nodes for plucking stray brow hairs and for laying a strip on blackheads, then
 * grids of clothes to look at, and stores them in the level3 controller's fields. The tray comes
 * first, because the slots of both tools are made on it. What lies on her face is placed through
 * onFace and sized by the layout's girlScale, so it keeps its fit when the girl is moved or
 * resized. The code sets starting states and leaves the stages themselves to the controller.
 */
#include "content/common/level_kit_face_care.h"

#include <algorithm>

#include "content/common/grid_sequence.h"
#include "content/common/level_kit_dress_up.h"
#include "content/common/level_kit_tools.h"
#include "content/common/sorting_order.h"
#include "content/common/ui_parts.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "game/stages/level3.h"

namespace content {

namespace {

constexpr int kFaceOrder = kGirlLastOrder + 1;  // over her face and hair
// One above the stray hairs, so the revealed skin covers them.
constexpr int kSmoothOrder = kFaceOrder + 1;    // the plucked skin, revealed point by point

// A point on her face, in her own units (girl_figure.h), as a world position.
engine::Vec3 onFace(const LevelLayout& layout, engine::Vec2 figurePoint) {
    // The scale applies to the figure's point, not to girlAt: with girlAt (0, 2, 0) and girlScale
    // 0.5, the point (0, 0.55) lands at (0, 2.275, 0).
    return layout.girlAt + engine::Vec3{figurePoint.x, figurePoint.y, 0} * layout.girlScale;
}

void addTweezers(engine::World& w, game::level3& level, engine::Node& tray) {
    engine::Node& slot = addSlot(w, tray, "slotTweezers", {0, 0, 0});
    engine::Node& tweezers = addTool(w, slot, {.name = "twizer", .picture = "fc_tweezers", .size = {1.0f, 4.0f},
                                               .restScale = 0.6f});
    // They pluck with their tips.
    addContactCollider(w, tweezers, "twizerCollider", {0.6f, 0.6f}).setLocalPosition({0, -1.7f, 0});
    // Same spot as the collider, so the sparkle shows where the hairs are plucked.
    addToolParticles(w, tweezers, "pluckSparkle", "sparkle", {0, -1.7f, 0});
    level.twizzer = tweezers;
}

void addEyebrows(engine::World& w, game::level3& level, const LevelLayout& layout) {
    float s = layout.girlScale;
    engine::Vec3 brows = onFace(layout, {0, 0.55f});
    engine::Node& hairs = w.createNode("eyeBrowT");
    hairs.setLocalPosition(brows);
    addSpriteNode(w, &hairs, "strayHairs", "fc_browHairs", {0, 0, 0}, engine::Vec2{2.0f, 0.6f} * s, kFaceOrder);
    level.eyeBrowT = hairs;

    // Same centre and size as the stray hairs, so the patch covers them whole; the points lie two
    // to a brow.
    CoverageLayerDef def{.name = "browSmooth",
                         .picture = "fc_smooth",
                         .at = brows,
                         .pictureSize = engine::Vec2{2.0f, 0.6f} * s,
                         .order = kSmoothOrder,
                         .points = placed({{-0.8f, -0.03f}, {-0.45f, 0.05f}, {0.45f, 0.05f}, {0.8f, -0.03f}}, s),
                         .pointRadius = 0.3f,
                         .maskRadius = 0.35f * s};
    // The code below takes child 0 as the skin picture and child 1 as the points, so it depends on
    // the order in which addCoverageLayer makes them.
    engine::Node& layer = addCoverageLayer(w, def);
    layer.child(0).setActive(true);  // drawn only where a point has been plucked
    layer.child(1).setActive(false);  // the prompt shows the points
    level.maskTwizzer = layer.child(1);
}

void addStrip(engine::World& w, game::level3& level, engine::Node& tray, const LevelLayout& layout) {
    engine::Node& slot = addSlot(w, tray, "slotStrip", {kStripX, 0, 0});
    level.strip = addTool(w, slot, {.name = "strip", .picture = "fc_strip", .size = {2.2f, 1.1f}});

    float s = layout.girlScale;
    engine::Sprite& spots = addSpriteNode(w, nullptr, "blackHeads", "fc_blackheads", onFace(layout, {0, -0.35f}),
                                          engine::Vec2{0.64f, 0.4f} * s, kFaceOrder);
    auto& target = spots.node().add<engine::BoxTrigger>();
    target.size = engine::Vec2{0.64f, 0.4f} * s;
    target.setEnabled(false);
    // A child of the blackheads, so it moves and hides with them. At girlScale 1 it spans -0.25 to
    // 0.35 in height, over spots that span -0.2 to 0.2.
    engine::Sprite& laid = addSpriteNode(w, &spots.node(), "stripOn", "fc_stripUsed", {0, 0.05f, 0},
                                         engine::Vec2{1.2f, 0.6f} * s, level_order::kToolInUse);
    laid.node().setActive(false);
    level.blackHeads = spots.node();
}

// Seven grids of pieces to look at; their ticks lead from one to the next.
void addDressGrids(engine::World& w, game::level3& level) {
    // The dress-up level's own pieces, three of a kind to a grid.
    std::vector<std::vector<std::string>> grids;
    // This order numbers the grids, from dress as 0 to watch as 6. Each name must match a slot in
    // slotsFor, or its grid gets no pieces.
    for (const char* slot : {"dress", "shoes", "cap", "earRing", "glasses", "mufler", "watch"}) {
        std::vector<std::string> pieces = dressUpPieces(slot);
        // The min keeps a shorter list as it is; a plain resize to 3 would pad it with empty
        // picture names.
        pieces.resize(std::min<size_t>(pieces.size(), 3));
        grids.push_back(pieces);
    }
    for (size_t k = 0; k < grids.size(); ++k)
        level.DecoGrid.push_back(addSequenceGrid(w, level, {.number = int(k),
                                                             .rest = kFaceCareGridRest,
                                                             .items = grids[k],
                                                             .pictureName = "item",
                                                             .tick = "tickBtnDPress",
                                                             .onTick = &game::StylingStages::tickBtnDPress}));
    engine::Node& rest = w.createNode("pos");
    rest.setLocalPosition(kFaceCareGridRest);
    level.pos = rest;
    level.stylingPlan.dressTicks = true;
}

}  // namespace

// The shelf's width follows kStripX: from -5.4 it runs 14.64 to 9.24, and the strip, 2.2 wide at
// 8.04, ends at 9.14.
void addFaceCare(engine::World& w, LevelKit& kit, const LevelLayout& layout) {
    game::level3& level = kit.level;
    // The shelf ends just past the strip, so the tray leaves the view entirely at -15.
    engine::Node& tray = addToolTray(w, kFaceCareTrayRest, 0, -5.4f, kStripX + 6.6f);
    level.group1 = tray;
    addTweezers(w, level, tray);
    addEyebrows(w, level, layout);
    addStrip(w, level, tray, layout);
    addDressGrids(w, level);
}

}  // namespace content

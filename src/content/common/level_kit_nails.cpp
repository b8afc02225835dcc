/*
 * Builds the nail stages' scene objects and wires them into the level3 controller, through node
 * references it stores there and button handlers that call it back. addNailCare is the way in: it
 * fills the plan, then adds the tools, the markers, the skip button and the board, and ends with
 * the nail art, which needs the board in place. Trays start off to the side, while the marker sets
 * and the tick start inactive. Marker places are computed from the hand's overview pose, not read
 * from the hand's nodes.
 */
#include "content/common/level_kit_nails.h"

#include <string>
#include <vector>

#include "content/common/sorting_order.h"
#include "content/common/level_kit_board.h"
#include "content/common/level_kit_hand.h"
#include "content/common/level_kit_nail_art.h"
#include "content/common/level_kit_tools.h"
#include "content/common/ui_parts.h"
#include "engine/effects/animation.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/sprite.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/level3.h"

namespace content {

namespace {

// The nail trays rest at the bottom right, beside the hand; each waits this far right.
constexpr engine::Vec3 kTraysAt{3.6f, -7.9f, 0};
// Added to the x of group2: a waiting tray stands at 3.6 + 12 = 15.6 in the world, and comes to
// rest at local 0.
constexpr float kTrayWaits = 12;

// Sticker sets: grid 2 shows nailTexture3, grids 3 and 4 their own.
const std::vector<std::string> kStickersA = {"sticker_star", "sticker_heart", "sticker_butterfly", "sticker_cherry",
                                             "sticker_unicorn", "sticker_moon", "sticker_sun"};
const std::vector<std::string> kStickersB = {"sticker_daisy", "sticker_strawberry", "sticker_rainbow",
                                             "sticker_sparkles", "sticker_bow", "sticker_shell", "sticker_clover"};
// The heart is also in the first set, so a picture name alone does not tell which grid a sticker
// came from.
const std::vector<std::string> kStickersC = {"sticker_tulip", "sticker_kitty", "sticker_balloon", "sticker_music",
                                             "sticker_crown", "sticker_gem", "sticker_heart"};

// The shelf is a child of the tray, as is whatever the caller hangs on it, so moving the returned
// node carries everything together.
engine::Node& addTray(engine::World& w, engine::Node& trays, const char* name) {
    engine::Node& tray = w.createNode(name, &trays);
    tray.setLocalPosition({kTrayWaits, 0, 0});
    addSpriteNode(w, &tray, "shelf", "spa_shelf", {0, -0.35f, 0}, {3.0f, 2.7f}, level_order::kTray).furniture = true;
    return tray;
}

void addTools(engine::World& w, game::level3& level) {
    engine::Node& trays = w.createNode("group2");
    trays.setLocalPosition(kTraysAt);
    level.group2 = trays;

    // Its home slot sits at the tray's middle, where the rays shine from.
    engine::Node& cutterSlot = addSlot(w, addTray(w, trays, "cutterTray"), "slotCutter", {0, 0, 0});
    // Drawn at half size while it rests: 3.0 becomes 1.5, which fits on the shelf.
    engine::Node& cutter = addTool(w, cutterSlot, {.name = "nailCutter", .picture = "nail_clipper",
                                                   .size = {3.0f, 3.0f}, .restScale = 0.5f});
    addContactCollider(w, cutter, "cutterCollider", {1.2f, 1.2f});
    auto& snip = cutter.add<engine::Animation>();
    // The last key repeats the first, so the cutter ends at the angle it began with, however often
    // the clip plays.
    snip.clips["snip"] = {.length = 0.3f,
                          .keys = {{.time = 0, .rotation = engine::Vec3{0, 0, 0}},
                                   {.time = 0.15f, .rotation = engine::Vec3{0, 0, -14}},
                                   {.time = 0.3f, .rotation = engine::Vec3{0, 0, 0}}}};
    // Must match the key used in clips above.
    snip.clip = "snip";
    level.nailCutter = cutter;
    level.cutterSound = addSound(w, &level.node(), "cutterSound", "snip");

    engine::Node& filerTray = addTray(w, trays, "filerTray");
    // Hangs straight from the tray, with no slot between, unlike the cutter.
    engine::Node& filer = addTool(w, filerTray, {.name = "nailFiler", .picture = "nail_filer", .size = {3.6f, 9.36f},
                                                 .restScale = 0.3f});
    addContactCollider(w, filer, "filerCollider", {3.0f, 3.0f});
    engine::Particles& dust = addToolParticles(w, filer, "dust", "dust", {0, 2.0f, 0});
    // Looping at a steady rate makes the dust a stream and not a single puff.
    dust.loop = true;
    dust.rate = 14;
    dust.size = 0.18f;
    level.nailFiler = filer;
}

// The three arrays run in parallel: index s picks a set's name, its markers' tag and the
// controller field that receives it. A further set needs an entry in each, and a higher loop
// bound.
void addMarkers(engine::World& w, game::level3& level) {
    const char* sets[] = {"circlesCut", "circlesFile", "circlesDeco"};
    const char* tags[] = {"circle0", "circle1", "circle2"};
    engine::NodeRef* fields[] = {&level.circlesN, &level.circlesN2, &level.circlesN3};
    for (int s = 0; s < 3; ++s) {
        engine::Node& set = w.createNode(sets[s]);
        for (int n = 0; n < hand::kNails; ++n) {
            // The set has no parent and is never moved here, so this world point serves as the
            // marker's local position. It matches the nail only while the hand lies in the
            // overview pose.
            engine::Vec3 at = hand::worldPoint(hand::nailPoint(n), hand::kOverviewAt, hand::kOverviewScale);
            engine::Sprite& ring = addSpriteNode(w, &set, std::to_string(n), "nail_marker", at, {0.85f, 0.85f},
                                                 level_order::kRays);
            engine::Node& marker = ring.node();
            marker.setTag(tags[s]);
            // A fingertip wide: neighbours' circles meet between the nails, where either is meant.
            marker.add<engine::CircleTrigger>().radius = kFingertip / 2;
            // A tap picks the nail; a drag never carries the marker off.
            marker.add<game::level3DragTool>().isStop = true;
            // Swells and shrinks without end, half a second each way: the 0.85 ring grows to about
            // 1.06.
            auto& pulse = marker.add<game::ScaleHelper2>();
            pulse.FinalScale = {1.25f, 1.25f, 1};
            pulse.easeType = engine::Ease::InOutSine;
            pulse.loopType = engine::LoopMode::PingPong;
            pulse.time = 0.5f;
        }
        // The sets cover the same five places, so they all start hidden and can be shown one at a
        // time.
        set.setActive(false);
        *fields[s] = set;
    }
}

void addBoard(engine::World& w, game::level3& level) {
    level.defaulNail = "nail_base";
    level.nailTexture3 = kStickersA;
    // Each tab shows what its panel holds: designs, creams, three sticker sets, glitters.
    BoardDef board{.tabs = {"nail_form", "nail_polish", "sticker_star", "sticker_daisy", "sticker_tulip",
                            "polish_bottle_glitter"},
                   .barAt = {0, -3.7f, 0},
                   .panelAt = {0, -6.9f, 0}};
    // One panel for each tab, in the same order; they must exist before the lines below index
    // them.
    for (int g = 0; g < 6; ++g) board.panels.push_back({.content = "items"});
    board.panels[2].items = kStickersA;
    board.panels[3].items = kStickersB;
    board.panels[4].items = kStickersC;
    // Designs, then the creams and the glitters in the plain nail's shape.
    board.panels[0].items = nail_art::designPictures();
    // Creams and glitters share design 2's shape; only the flag differs.
    board.panels[1].items = nail_art::polishPictures(2, false);
    board.panels[5].items = nail_art::polishPictures(2, true);
    // The handler gets neither the grid nor the item, so the controller has to work out for itself
    // which button was pressed.
    for (int g : {0, 2, 3, 4}) {
        board.panels[size_t(g)].handler = "decApply";
        board.panels[size_t(g)].bound = [](game::level3& l) { l.decApply(); };
    }
    for (int g : {1, 5}) {
        board.panels[size_t(g)].handler = "nailColorClick";
        board.panels[size_t(g)].bound = [](game::level3& l) { l.nailColorClick(); };
    }
    // Until this call the board is only a description, so items and handlers must be set before
    // it.
    addDecorationBoard(w, level, board);

    engine::Button& tick = addButton(w, nullptr, "tickBtn1", "icon_check", {4.6f, -2.3f, 0}, {1.3f, 1.3f});
    bindLevel(tick, level, "tickNailDecoPress", [](game::level3& l) { l.tickNailDecoPress(); });
    tick.node().setActive(false);
    level.tickBtn1 = tick.node();

    // The polish brush waits parked and disarmed until the polish stages take it up.
    nail_art::addPolishBrush(w, level);
}

}  // namespace

// Writes plan fields only and creates no nodes, so it needs no world. planHandSpa leaves
// afterSecondTowel alone, so the two do not overwrite each other there.
void planNailCare(game::level3& level) {
    level.nailPlan.nailCare = true;
    // The hand spa's second towel hands the hand on to the nails.
    level.spaPlan.afterSecondTowel = "nailCuttingWorking";
    level.levelPlan.set({"makeupParticle"});
}

// Meant to run once per level: a second call would create another set of nodes and point the
// controller's fields at those.
void addNailCare(engine::World& w, game::level3& level) {
    planNailCare(level);
    addTools(w, level);
    addMarkers(w, level);
    engine::Button& skip = addButton(w, nullptr, "skipBtn", "icon_skip", {4.7f, 7.7f, 0}, {kFingertip, kFingertip});
    anchorTo(skip.node(), engine::ScreenAnchor::Edge::Top);
    bindLevel(skip, level, "skip", [](game::level3& l) { l.skip(); });
    level.skipBtn = skip.node();
    addBoard(w, level);
    nail_art::addNailArt(w, level);
}

}  // namespace content

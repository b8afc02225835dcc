#include "content/common/level_kit_hand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/common/girl_figure.h"
#include "content/common/girls.h"
#include "content/common/sorting_order.h"
#include "content/common/level_kit_tools.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "game/stages/level3.h"
#include "game/stages/nails/close_up_focus.h"

namespace content::hand {

namespace {

// The holder: its scale makes the overview big enough to see each nail's design, with
// the five nails still on the table; its place puts the overview's palm at kOverviewPalm
// (the spa's pose, a little smaller, lies higher up the table).
constexpr float kHolderScale = 1.6f;
constexpr engine::Vec3 kOverviewPalm{0.1f, -3.5f, 0};
constexpr engine::Vec3 kHolderAt{kOverviewPalm.x - kHolderScale * kOverviewAt.x,
                                 kOverviewPalm.y - kHolderScale * kOverviewAt.y, 0};

// The picture's size, and the nails on it, little finger to thumb; the thumb's nail is
// turned with the thumb. The picture has 40 of its units to one of the hand's, its middle
// at (92, 124) of them.
constexpr engine::Vec2 kHandSize{4.6f, 6.2f};
const engine::Vec2 kNailAt[kNails] = {{-1.25f, -1.63f}, {-0.42f, -2.23f}, {0.42f, -2.53f}, {1.22f, -2.18f},
                                      {1.9f, -0.66f}};
constexpr float kNailTurn[kNails] = {0, 0, 0, 0, 18.4f};

// The forearm runs from the wrist toward her elbow in the overview pose.
constexpr engine::Vec2 kWrist{0, 2.9f};


// Sorting orders on the table, back to front.
constexpr int kNailTable = level_order::kTable;
constexpr int kForearm = level_order::kHand + 1;
constexpr int kPalm = level_order::kHand + 2;
constexpr int kNailBase = level_order::kHand + 3;
constexpr int kNailTop = level_order::kHand + 4;  // tip, cut edge, polish

engine::Vec2 rotated(engine::Vec2 v, float degrees) {
    float r = degrees * 3.14159265f / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The polish layer, laid out as a coverage layer: its own sprite the finished coat,
// child 0 the coat revealed inside the points' masks, child 1 the points.
void addPolishLayer(engine::World& w, engine::Node& nail, int n) {
    engine::Sprite& coat = addSpriteNode(w, &nail, "polish", "nail_polish_coat", {0, 0, 0}, kNailSize, kNailTop);
    coat.setEnabled(false);
    engine::Sprite& reveal = addSpriteNode(w, &coat.node(), "reveal", "nail_polish_coat", {0, 0, 0}, kNailSize,
                                           revealOrder(n));
    reveal.mask = engine::MaskMode::VisibleInside;
    reveal.node().setActive(false);
    engine::Node& points = w.createNode("points", &coat.node());
    const engine::Vec2 at[] = {{0, 0.15f}, {0, -0.08f}, {0, -0.24f}};
    for (size_t i = 0; i < 3; ++i) {
        engine::Node& point = w.createNode("point" + std::to_string(i), &points);
        point.setTag("mask");
        point.setLocalPosition({at[i].x, at[i].y, 0});
        auto& trigger = point.add<engine::CircleTrigger>();
        trigger.radius = 0.12f;
        trigger.setEnabled(false);
        auto& mask = point.add<engine::Mask>();
        mask.radius = 0.5f;
        mask.minOrder = mask.maxOrder = revealOrder(n);
        mask.setEnabled(false);
        point.setActive(false);
    }
}

engine::Node& addNail(engine::World& w, engine::Node& hand, int n) {
    engine::Sprite& base = addSpriteNode(w, &hand, "nail" + std::to_string(n), "nail_base",
                                         {kNailAt[n].x, kNailAt[n].y, 0}, kNailSize, kNailBase);
    engine::Node& nail = base.node();
    nail.setLocalRotation({0, 0, kNailTurn[n]});
    nail.setTag("Respawn");
    auto& target = nail.add<engine::BoxTrigger>();
    target.size = {0.66f, 0.8f};
    target.setEnabled(false);
    addSpriteNode(w, &nail, "tip", "nail_tip", {0, -0.5f, 0}, {0.56f, 0.48f}, kNailTop);
    addSpriteNode(w, &nail, "edge", "nail_edge", {0, -0.33f, 0}, {0.56f, 0.16f}, kNailTop).node().setActive(false);
    addPolishLayer(w, nail, n);
    // One sticker layer per sticker grid (2 to 4), each in its own spot, so three sit together.
    const engine::Vec3 stickerAt[] = {{0, 0.1f, 0}, {-0.1f, -0.14f, 0}, {0.12f, -0.2f, 0}};
    for (int k = 0; k < 3; ++k)
        addSpriteNode(w, &nail, "sticker" + std::to_string(k + 2), "sticker_star", stickerAt[k], {0.3f, 0.3f},
                      kStickerOrder)
            .node()
            .setActive(false);
    return nail;
}

}  // namespace

engine::Vec3 worldPoint(engine::Vec2 handPoint, engine::Vec3 at, float scale) {
    float s = kHolderScale * scale;
    return {kHolderAt.x + kHolderScale * at.x + s * handPoint.x, kHolderAt.y + kHolderScale * at.y + s * handPoint.y, 0};
}

engine::Vec2 nailPoint(int n) { return kNailAt[n]; }

FingerBox fingerBox(int n) {
    n = std::clamp(n, 0, kNails - 1);
    // As drawn in nail_hand.svg: four fingers from under the palm to the tip, and the
    // thumb from where it leaves the palm's side.
    constexpr float kTop[4] = {104, 108, 108, 100}, kBottom[4] = {204, 228, 240, 226};
    auto unit = [](float x, float y) { return engine::Vec2{(x - 92) / 40, (124 - y) / 40}; };
    if (n == kNails - 1) {
        engine::Vec2 a = unit(149.8f, 100), b = unit(166, 146);
        float axis = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        engine::Vec2 along{(b.x - a.x) / axis, (b.y - a.y) / axis};
        // The round end reaches half the thumb's width past the line's end.
        engine::Vec2 tip = b + along * (17.0f / 40);
        return {(a + tip) * 0.5f, {34.0f / 40, axis + 17.0f / 40}, std::atan2(along.x, -along.y) * 180 / 3.14159265f};
    }
    engine::Vec2 top = unit(0, kTop[n]), bottom = unit(0, kBottom[n]);
    return {{kNailAt[n].x, (top.y + bottom.y) / 2}, {34.0f / 40, top.y - bottom.y}, 0};
}

const std::vector<engine::Vec2>& washPoints() {
    static const std::vector<engine::Vec2> points = {
        {-0.9f, 1.6f}, {0, 1.7f}, {0.9f, 1.6f}, {-0.9f, 0.5f}, {0, 0.4f}, {0.9f, 0.5f}, {0, -0.5f},
        {-1.25f, -1.1f}, {-0.42f, -1.5f}, {0.42f, -1.7f}, {1.22f, -1.4f}, {1.55f, 0.3f}, {0, 2.6f},
    };
    return points;
}

engine::Node& addHand(engine::World& w, game::level3& level, engine::Node& girl) {
    // The close-up's shade over the room and the girl, under the table, clear until a zoom.
    engine::Sprite& shade = addSpriteNode(w, nullptr, "closeUpShade", "shell_plain", {0, 0, 0}, {80, 80}, kNailTable);
    shade.colour = {0.2f, 0.1f, 0.3f, 0};
    shade.furniture = true;  // the whole window, beside the play column too
    addSpriteNode(w, nullptr, "nailTable", "nail_table", {0, -2.6f, 0}, {12.0f, 8.8f}, kNailTable).furniture = true;

    engine::Node& holder = w.createNode("handHolder");
    holder.setLocalPosition(kHolderAt);
    holder.setLocalScale({kHolderScale, kHolderScale, 1});
    // The hand lies in the spa's pose from the start, so it never flies in detached.
    engine::Sprite& picture = addSpriteNode(w, &holder, "hand", "nail_hand", kSpaAt, kHandSize, kPalm);
    engine::Node& hand = picture.node();
    hand.setLocalScale({kSpaScale, kSpaScale, 1});
    picture.colour = girlLooks()[size_t(chosenGirl(w))].skin;  // the chosen girl's own hand
    level.hand = hand;

    // Her forearm, from the wrist to her elbow, where her upper arm meets it.
    engine::Node* lowerArm = girl.findChild("rightArm2");
    engine::Vec3 overviewWrist = worldPoint(kWrist, kOverviewAt, kOverviewScale);
    engine::Vec3 elbow = lowerArm ? lowerArm->position() + engine::Vec3{0, 1.0f, 0} : overviewWrist;
    float s = kHolderScale * kOverviewScale;
    engine::Vec2 reach{(elbow.x - overviewWrist.x) / s, (elbow.y - overviewWrist.y) / s};
    float length = std::sqrt(reach.x * reach.x + reach.y * reach.y);
    engine::Vec2 dir{reach.x / length, reach.y / length};
    float middle = (length - 0.3f) / 2;
    engine::Sprite& forearm = addSpriteNode(w, &hand, "forearm", "nail_forearm",
                                            {kWrist.x + dir.x * middle, kWrist.y + dir.y * middle, 0},
                                            {1.2f, length + 0.9f}, kForearm);
    forearm.node().setLocalRotation({0, 0, std::atan2(-dir.x, dir.y) * 180 / 3.14159265f});
    forearm.colour = picture.colour;
    if (lowerArm) lowerArm->setActive(false);

    for (int n = 0; n < kNails; ++n) {
        level.nails.push_back(addNail(w, hand, n));
        // The close-up: nail n upright at kCloseUpNail, kCloseUpScale big.
        float turn = -kNailTurn[n];
        engine::Vec2 offset = rotated(kNailAt[n] * kCloseUpScale, turn);
        engine::Vec3 palm{kCloseUpNail.x - offset.x, kCloseUpNail.y - offset.y, 0};
        level.handPos.push_back({(palm.x - kHolderAt.x) / kHolderScale, (palm.y - kHolderAt.y) / kHolderScale, 0});
        float local = kCloseUpScale / kHolderScale;
        level.handScale.push_back({local, local, 0});
        level.handRot.push_back(turn);
    }

    // The ring round the nail worked on, and the focus that drives it and the shade. It
    // lies on the finger (built after the hand, in the hand's order) under the nail and
    // everything laid on it, so it never hides a design's form or pieces.
    engine::Sprite& glow = addSpriteNode(w, nullptr, "nailGlow", "nail_glow", {0, -30, 0}, kNailSize * 2.1f, kPalm);
    glow.colour.a = 0;
    auto& focus = w.createNode("closeUpFocus").add<game::CloseUpFocus>();
    focus.level = static_cast<game::NailStages&>(level);
    focus.overviewScale = kOverviewScale;
    focus.glow = glow;
    focus.shade = shade;
    return hand;
}

}  // namespace content::hand

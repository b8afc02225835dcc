#include "content/common/level_kit_spa.h"

#include "content/common/girl_figure.h"
#include "content/common/level_kit_hand.h"
#include "content/common/level_kit_tools.h"
#include "content/common/ui_parts.h"
#include "engine/effects/animation.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "game/stages/level3.h"
#include "game/stages/spa/hair_care_reactions.h"

namespace content {

namespace {

// How much foam one coverage point on the hair shows, in her own units: the points of
// the girls' table keep this far inside her hair's box, so no foam hangs beside her.
constexpr float kHairFoamRadius = 0.6f;

// What both spas share around the area the tools treat.
struct WorkArea {
    engine::Vec3 at;
    engine::Vec2 size;
    std::vector<engine::Vec2> points;
    float maskRadius;
};

void addFoamLayers(engine::World& w, game::level3& level, const WorkArea& area, const char* waterPicture) {
    CoverageLayerDef foam{.name = "foam", .picture = "spa_foam", .at = area.at, .pictureSize = area.size,
                           .order = level_order::kFoam, .points = area.points, .maskRadius = area.maskRadius};
    level.foam = addCoverageLayer(w, foam);
    CoverageLayerDef cream = foam;
    cream.name = "foam2";
    cream.picture = "spa_foam_pink";
    cream.order = level_order::kFoam + 1;
    level.foam2 = addCoverageLayer(w, cream);

    engine::Sprite& water = addSpriteNode(w, nullptr, "waterDrops", waterPicture, area.at, area.size, level_order::kWater);
    water.colour.a = 0;
    level.waterDrops = water.node();

    engine::Particles& bubbles = addBurst(w, nullptr, "bubbles", "bubble", 6, 1.6f);
    bubbles.sortingOrder = level_order::kBubbles;
    level.bubbles = bubbles;
    level.showerSound = addSound(w, &level.node(), "showerSound", "water");
}

// The tools both spas wash with: the shower, the towel and the foam brush.
void addWashingTools(engine::World& w, game::level3& level, engine::Node& tray, float brushX) {
    engine::Node& showerSlot = addSlot(w, tray, "slotShower", {kShowerX, 0, 0});
    engine::Node& shower = addTool(w, showerSlot, {.name = "shower2", .picture = "shower"});
    addContactCollider(w, shower, "showerCollider2", {0.9f, 0.9f});
    engine::Particles& water = addToolParticles(w, shower, "water", "drop", {-0.4f, -0.5f, 0});
    water.loop = true;
    water.burst = 4;
    water.rate = 30;
    water.speed = 1.2f;
    water.gravity = 9;
    water.size = 0.25f;
    level.shower2 = shower;

    engine::Node& towelSlot = addSlot(w, tray, "slotTowel", {kTowelX, 0, 0});
    engine::Node& towel = addTool(w, towelSlot, {.name = "towel", .picture = "towel", .size = {2.0f, 1.75f}});
    engine::Sprite& inUse = addSpriteNode(w, &towel, "towelInUse", "spa_towel_open", {0, 0, 0}, {2.6f, 2.3f},
                                      level_order::kToolInUse);
    inUse.setEnabled(false);
    level.towel = towel;

    // In the hair spa the brush rests one holder deeper, and the highlight shines from
    // the slot around the holder.
    engine::Node& brushSlot = addSlot(w, tray, "slotFoamBrush", {brushX, 0, 0});
    engine::Node& brushHome = level.spaPlan.brushInHolder ? addSlot(w, brushSlot, "brushHolder", {0, 0, 0}) : brushSlot;
    engine::Node& brush = addTool(w, brushHome, {.name = "brushM", .picture = "foam_brush", .size = {2.0f, 2.0f},
                                                 .rotation = 114});
    addContactCollider(w, brush, "brushMCollider", {1.0f, 1.0f});
    addToolParticles(w, brush, "foamBits", "bubble", {0, 0.4f, 0}).burst = 5;
    level.brushM = brush;
}

}  // namespace

void planHairSpa(game::level3& level) {
    game::SpaPlan& spa = level.spaPlan;
    spa.washing = true;
    spa.hairSpa = true;
    spa.brushInHolder = true;
    spa.firstWash = "shampooBlink";
    spa.afterSecondRinse = "dryerBlink";
    spa.afterFirstTowel = "brushMBlink";
    spa.afterSecondTowel = "brushMBlink";
    level.levelPlan.set({"group1", "foam", "foam2", "waterDrops", "bubbles"});
}

void planHandSpa(game::level3& level) {
    game::SpaPlan& spa = level.spaPlan;
    spa.washing = true;
    spa.handSpa = true;
    spa.firstWash = "soapBlink";
    spa.afterFirstTowel = "brushMBlink";
    level.levelPlan.set({"group1", "table", "hand", "foam", "foam2", "waterDrops", "bubbles"});
}

const HairFit& chosenHair(engine::World& w) { return girlLooks()[size_t(chosenGirl(w))].fit; }

engine::Mask& addHairMask(engine::World& w, const LevelLayout& layout, std::string name, int minOrder,
                          int maxOrder) {
    engine::Node& n = w.createNode(std::move(name));
    n.setLocalPosition(layout.girlAt);
    auto& mask = n.add<engine::Mask>();
    mask.shape = engine::Mask::Shape::Picture;
    mask.picture = girlPicture(chosenGirl(w), "hair");
    mask.size = engine::Vec2{4.6f, 6.0f} * layout.girlScale;
    mask.minOrder = minOrder;
    mask.maxOrder = maxOrder;
    return mask;
}

engine::Node& addHairSpa(engine::World& w, game::level3& level, const LevelLayout& layout) {
    planHairSpa(level);
    engine::Vec2 face = layout.girlAt.xy();
    float s = layout.girlScale;
    const std::vector<engine::Vec2>& points = chosenHair(w).points;
    addFoamLayers(w, level, {layout.girlAt, engine::Vec2{4.6f, 6.2f} * s, placed(points, s), kHairFoamRadius * s}, "spa_water");
    // Water, drops, dust and oil show on her hair only, never on her face or the mirror.
    addHairMask(w, layout, "hairMask", level_order::kWater, level_order::kDrops + 2);
    level.waterDrops->get<engine::Sprite>()->mask = engine::MaskMode::VisibleInside;

    // Drops and dirt the dormant sponge would wipe away; clean (transparent) until then.
    engine::Node& drops = w.createNode("shampooDrops");
    engine::Node& dirt = w.createNode("dust");
    for (size_t i = 0; i < 4; ++i) {
        engine::Vec2 at = points[(i * 3) % points.size()] * s + face;
        engine::Sprite& drop = addSpriteNode(w, &drops, "drop" + std::to_string(i), "shampoo_blob", {at.x, at.y, 0},
                                             {0.6f, 0.6f}, level_order::kDrops);
        engine::Sprite& speck = addSpriteNode(w, &dirt, "dirt" + std::to_string(i), "dust",
                                              {at.x + 0.3f, at.y - 0.3f, 0}, {0.5f, 0.5f}, level_order::kDrops);
        for (engine::Sprite* piece : {&drop, &speck}) {
            piece->colour.a = 0;
            piece->mask = engine::MaskMode::VisibleInside;
        }
    }
    level.shampooDrops = drops;
    level.dust = dirt;
    level.dropSound = addSound(w, &level.node(), "dropSound", "drops");

    engine::Node& tray = addToolTray(w, kTrayRest, kTrayEnterFrom, -5.6f, 17.9f);
    level.group1 = tray;

    // The bottle rests small in the tray and is held big over the head.
    engine::Node& shampooSlot = addSlot(w, tray, "slotShampoo", {kFirstToolX, 0, 0});
    engine::Node& shampoo = addTool(w, shampooSlot, {.name = "shampoo", .picture = "shampoo", .size = {3.7f, 3.7f},
                                                     .restScale = game::spa::kShampooInTray});
    engine::Particles& pour = addToolParticles(w, shampoo, "pour", "shampoo_blob", {0, 1.4f, 0});
    pour.burst = 3;
    pour.gravity = 6;
    pour.speed = 0.8f;
    addContactCollider(w, shampoo, "shampooCollider", {0.85f, 0.85f});
    engine::Sprite& squeeze = addSpriteNode(w, &shampoo, "squeeze", "shampoo_blob", {0.3f, 1.75f, 0}, {0.6f, 0.6f},
                                        level_order::kToolInUse);
    squeeze.node().add<engine::Animation>().clips["squeeze"] = {
        .length = 0.5f,
        .keys = {{.time = 0, .scale = engine::Vec3{1, 1, 1}},
                 {.time = 0.25f, .scale = engine::Vec3{1.5f, 1.5f, 1}},
                 {.time = 0.5f, .scale = engine::Vec3{1, 1, 1}}}};
    squeeze.node().get<engine::Animation>()->clip = "squeeze";
    level.shampoo = shampoo;

    engine::Node& spongeSlot = addSlot(w, tray, "slotSponge", {kSpongeX, 0, 0});
    engine::Node& sponge = addTool(w, spongeSlot, {.name = "sponge", .picture = "sponge"});
    addContactCollider(w, sponge, "spongeCollider", {0.9f, 0.9f});
    level.sponge = sponge;

    addWashingTools(w, level, tray, kFoamBrushX);
    return tray;
}

engine::Node& addHandSpa(engine::World& w, game::level3& level, engine::Node& girl) {
    planHandSpa(level);
    hand::addHand(w, level, girl);
    // A folded towel under the hand while it is washed; the nails come without it.
    // One of the hand's units in the world, as it lies in the spa's pose.
    engine::Vec3 middle = hand::worldPoint({0, 0}, hand::kSpaAt, hand::kSpaScale);
    float size = hand::worldPoint({1, 0}, hand::kSpaAt, hand::kSpaScale).x - middle.x;
    engine::Vec3 palm = hand::worldPoint({0, -0.1f}, hand::kSpaAt, hand::kSpaScale);
    engine::Sprite& towelMat = addSpriteNode(w, nullptr, "table", "spa_hand_towel", palm,
                                             engine::Vec2{5.5f, 6.3f} * size, level_order::kHand);
    towelMat.node().setActive(false);
    level.table = towelMat.node();

    // Foam and drops on the hand as it lies in the spa's pose.
    std::vector<engine::Vec2> points;
    for (engine::Vec2 p : hand::washPoints()) points.push_back(hand::worldPoint(p, hand::kSpaAt, hand::kSpaScale).xy());
    for (engine::Vec2& p : points) p = p - middle.xy();
    addFoamLayers(w, level, {middle, engine::Vec2{4.6f, 6.2f} * size, points, 0.45f}, "spa_hand_water");

    // The nails send the tray 11.55 to the left, which must take every tool and the
    // shelf out of view; the foam brush still comes into view at -6.55.
    engine::Node& tray = addToolTray(w, kTrayRest, kTrayEnterFrom, -5.6f, 11.5f);
    level.group1 = tray;
    engine::Node& soapSlot = addSlot(w, tray, "slotSoap", {kFirstToolX, 0, 0});
    engine::Node& soap = addTool(w, soapSlot, {.name = "soap", .picture = "soap"});
    addContactCollider(w, soap, "soapCollider", {0.9f, 0.9f});
    level.soap = soap;
    addWashingTools(w, level, tray, kHandFoamBrushX);
    return tray;
}

}  // namespace content

#include "content/common/level_kit_hair_care.h"

#include <string>
#include <vector>

#include "content/common/girl_figure.h"
#include "content/common/girls.h"
#include "content/common/level_kit_tools.h"
#include "content/common/ui_parts.h"
#include "engine/effects/animation.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "game/level/drag_tool.h"
#include "content/common/level_kit_spa.h"
#include "game/stages/level3.h"
#include "game/stages/spa/hair_look.h"
#include "game/stages/spa/hair_outline.h"
#include "game/motion/rotate_helper.h"

namespace content {

namespace {

// Sorting orders of the hair's own layers: over the girl's hair (kGirlLastOrder is her
// front-most part), under the foam; the oil over the water drops; the steamer and the
// styling table over the tray's tools.
constexpr int kHairOverlay = kGirlLastOrder - 1;
constexpr int kHairFlaws = kGirlLastOrder;
// The care looks over the styling hair too, on an order of their own: only the hair's
// outline (game/stages/spa/hair_outline.h) masks them.
constexpr int kHairShine = kGirlLastOrder + 2;
constexpr int kOilLayer = level_order::kDrops + 1;
constexpr int kOilDrops = level_order::kDrops + 2;
constexpr int kAir = level_order::kBubbles - 5;
constexpr int kSteamer = level_order::kTool + 2;
constexpr int kStylePage = level_order::kToolInUse + 4;

// Wet hair is its own picture, untinted.
constexpr engine::Colour kUntinted{1, 1, 1, 0};

// Oiled and steamed hair shine in a lighter tone of her own hair, never grey: dark hair,
// whose lighter tone would be a grey, catches a warm, golden light instead.
engine::Colour sheenOf(engine::Colour hair) {
    auto mix = [](engine::Colour a, engine::Colour b, float t) {
        return engine::Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0};
    };
    constexpr engine::Colour kWhite{1, 1, 1, 0}, kGolden{1.0f, 0.8f, 0.42f, 0};
    float luma = 0.2126f * hair.r + 0.7152f * hair.g + 0.0722f * hair.b;
    return luma < 0.25f ? mix(hair, kGolden, 0.7f) : mix(hair, kWhite, 0.5f);
}

// A picture laid over her hair: her own hair's place and size.
engine::Sprite& addHairPicture(engine::World& w, const LevelLayout& layout, std::string name, std::string picture,
                               int order) {
    engine::Sprite& s =
        addSpriteNode(w, nullptr, std::move(name), std::move(picture), layout.girlAt, {4.6f, 6.0f}, order);
    s.node().setLocalScale({layout.girlScale, layout.girlScale, 1});
    return s;
}

// A point on her head, given in her own units (her face's middle is the origin).
engine::Vec3 onHead(const LevelLayout& layout, engine::Vec2 p) {
    return layout.girlAt + engine::Vec3{p.x * layout.girlScale, p.y * layout.girlScale, 0};
}

// A look a care stage leaves on her hair (game/stages/spa/hair_look.h), clear until then,
// drawn inside the outline of the hair in place.
game::HairLook& addHairLook(engine::World& w, const LevelLayout& layout, std::string name, const char* part,
                            engine::Colour tint, int order) {
    engine::Sprite& look = addHairPicture(w, layout, std::move(name), girlPicture(chosenGirl(w), part), order);
    look.colour = tint;
    if (order == kHairShine) look.mask = engine::MaskMode::VisibleInside;
    return look.node().add<game::HairLook>();
}

// The outline the care looks keep to: the shape of lowerStyle, her own hair until the
// styling area gives her another.
void addHairOutline(engine::World& w, game::level3& level) {
    engine::Node& outline = w.createNode("hairOutline");
    auto& mask = outline.add<engine::Mask>();
    mask.minOrder = mask.maxOrder = kHairShine;
    outline.add<game::HairOutline>().hair = *level.lowerStyle;
}

void addSpaLook(engine::World& w, game::level3& level, const LevelLayout& layout) {
    int girl = chosenGirl(w);
    engine::Sprite& room = addSpriteNode(w, nullptr, "bgSpa", "spa_room", {0, 0, 0},
                                         {2 * w.camera().halfWidth(), 2 * w.camera().halfHeight()}, -99);
    room.backdrop = true;
    level.bgSpa = room.node();
    // Her own hair until the rinse: wet while the water drops show, dry again as the
    // towel and the dryer fade them.
    game::HairLook& wet = addHairLook(w, layout, "hairSpa", "hairWet", kUntinted, kHairOverlay);
    wet.follow = level.waterDrops;
    level.hairSpa = wet.node();
    engine::Sprite& styled = addHairPicture(w, layout, "lowerStyle", girlPicture(girl, "hair"), kHairOverlay);
    styled.node().setActive(false);
    level.lowerStyle = styled.node();
    addHairOutline(w, level);
}

// Two swirls of warm air out of the dryer's nozzle that spin while it blows; they are
// the dryer's own, so they go home with it.
void addDryer(engine::World& w, game::level3& level, engine::Node& tray) {
    engine::Node& slot = addSlot(w, tray, "slotDryer", {kDryerX, 0, 0});
    engine::Node& dryer = addTool(w, slot, {.name = "dryer", .picture = "hair_dryer", .size = {1.8f, 1.8f}});
    engine::Particles& air = addToolParticles(w, dryer, "air", "steam_puff", {0.85f, 0.15f, 0});
    air.burst = 1;
    air.size = 0.3f;
    air.speed = 1.6f;
    level.dryer = dryer;
    level.dryerSound = addSound(w, &level.node(), "dryerSound", "dryer");

    const engine::Vec3 kOutOfNozzle[] = {{1.35f, 0.2f, 0}, {2.05f, 0.3f, 0}};
    for (int k = 0; k < 2; ++k) {
        float size = k == 0 ? 0.8f : 1.0f;
        engine::Sprite& swirl = addSpriteNode(w, &dryer, k == 0 ? "dryerAirLeft" : "dryerAirRight", "dryer_air",
                                              kOutOfNozzle[k], {size, size}, kAir);
        swirl.flipX = k == 1;
        auto& spin = swirl.node().add<game::RotateHelper>();
        spin.FinalScale = {0, 0, k == 0 ? 360.0f : -360.0f};
        spin.easeType = engine::Ease::Linear;
        spin.loopType = engine::LoopMode::Loop;
        spin.time = 0.8f;
        spin.setEnabled(false);
        swirl.node().setActive(false);
        level.hairDryer.push_back(swirl.node());
    }
}

// The bottle, and the oil it pours: a golden layer over the crown (clear until the
// massage) and drops that appear while it pours, both on her hair only; the sheen they
// give her hair fades with the drops as the massage soaks them in.
void addOil(engine::World& w, game::level3& level, const LevelLayout& layout, engine::Node& tray) {
    engine::Node& slot = addSlot(w, tray, "slotOil", {kOilX, 0, 0});
    engine::Node& oil = addTool(w, slot, {.name = "oil", .picture = "oil_bottle", .size = {2.0f, 2.0f}});
    engine::Particles& pour = addToolParticles(w, oil, "pour", "oil_drop", {0, 1.0f, 0});
    pour.burst = 1;
    pour.size = 0.22f;
    pour.speed = 0.5f;
    pour.gravity = 6;
    engine::Sprite& drip = addSpriteNode(w, &oil, "drip", "oil_drop", {0, 0.95f, 0}, {0.3f, 0.3f},
                                         level_order::kToolInUse);
    auto& falling = drip.node().add<engine::Animation>();
    falling.clips["drip"] = {.length = 0.5f, .loop = true,
                             .keys = {{.time = 0, .position = engine::Vec3{0, 0.95f, 0}, .alpha = 1.0f},
                                      {.time = 0.5f, .position = engine::Vec3{0, 0.3f, 0}, .alpha = 0.0f}}};
    falling.clip = "drip";
    drip.colour.a = 0;
    level.oil = oil;

    engine::Vec3 crown = onHead(layout, {0, 1.85f});
    engine::Sprite& layer = addSpriteNode(w, nullptr, "oilLayer", "oil_layer", crown, {5.0f, 3.4f}, kOilLayer);
    layer.colour.a = 0;
    layer.mask = engine::MaskMode::VisibleInside;
    auto& area = layer.node().add<engine::BoxTrigger>();
    area.size = {4.6f, 3.0f};
    area.setEnabled(false);
    // Its box comes on with the bottle's press, before its own stage: it ignores
    // release until the massage arms it.
    layer.node().add<game::level3DragTool>().isStop = true;
    level.oilLayer = layer.node();

    engine::Node& drops = w.createNode("oilDrops");
    // On the crown and down both sides: the first points of her hair's fit.
    const std::vector<engine::Vec2>& points = chosenHair(w).points;
    for (size_t i = 0; i < 6; ++i) {
        engine::Sprite& drop = addSpriteNode(w, &drops, "oilDrop" + std::to_string(i), "oil_drop",
                                             onHead(layout, points[(i < 4 ? i : i + 3) % points.size()]),
                                             {0.5f, 0.5f}, kOilDrops);
        drop.colour.a = 0;
        drop.mask = engine::MaskMode::VisibleInside;
    }
    level.oilDrops = drops;
    game::HairLook& shine = addHairLook(w, layout, "hairOilShine", "hairShine",
                                        sheenOf(girlLooks()[size_t(chosenGirl(w))].hair), kHairShine);
    shine.follow = drops.child(0);
    shine.strength = 0.6f;
}

// The styling table: its first page waits off to the right and slides in when styling
// opens; the arrows beside it appear with it. The styling area fills the pages in.
void addStylingTable(engine::World& w, game::level3& level) {
    engine::Node& table = w.createNode("table");
    table.setLocalPosition(kStyleTableAt);
    // A little wider than the screen, so no tool left on the tray peeks past its corners.
    addSpriteNode(w, &table, "page0", "style_page", {14, 0, 0}, {11.9f, 5.2f}, kStylePage).furniture = true;
    level.table = table;

    engine::Node& arrows = w.createNode("tableF");
    arrows.setLocalPosition(kStyleTableAt);
    for (bool next : {true, false}) {
        engine::Sprite& arrow = addSpriteNode(w, &arrows, next ? "arrowNext" : "arrowBack",
                                              next ? "button_next" : "button_back", {next ? 4.75f : -4.75f, 1.6f, 0},
                                              {1.3f, 1.3f}, kStylePage + 1);
        arrow.node().setTag("dummy1");
        arrow.node().add<engine::BoxTrigger>().size = {1.3f, 1.3f};
        // Pressed, never dragged.
        arrow.node().add<game::level3DragTool>().isStop = true;
        arrow.node().setActive(false);
    }
    level.tableF = arrows;
}

}  // namespace

void planHairCare(game::level3& level) {
    level.spaPlan.hairSpa = true;
    level.spaPlan.afterDryer = "oilBlink";
    level.spaPlan.afterMassage = "hairStyleWorkingCome";
    level.levelPlan.set({"table", "tableF", "lowerStyle"});
}

void planHaircut(game::level3& level) {
    level.spaPlan.cutsHair = true;
    level.spaPlan.oilGrowth = true;
    level.spaPlan.afterDryer = "scissorBlink";
    level.levelPlan.set({"combSound"});
}

void planSteamer(game::level3& level) {
    level.spaPlan.hasSteamer = true;
    level.spaPlan.afterMassage = "steamerIndi";
}

void addHairCare(engine::World& w, game::level3& level, const LevelLayout& layout, engine::Node& tray) {
    planHairCare(level);
    addSpaLook(w, level, layout);
    addDryer(w, level, tray);
    addOil(w, level, layout, tray);
    addStylingTable(w, level);
}

void addHaircut(engine::World& w, game::level3& level, const LevelLayout& layout, engine::Node& tray) {
    planHaircut(level);
    engine::Colour hair = girlLooks()[size_t(chosenGirl(w))].hair;  // cut ends and tangles match her hair
    engine::Colour shade{hair.r * 0.8f, hair.g * 0.8f, hair.b * 0.8f, 1};

    // The tray runs on past the washing shelf to hold the scissors and the comb. This
    // piece lies under the shelf's rounded end, so the two read as one.
    addSpriteNode(w, &tray, "shelfMore", "spa_shelf", {13.9f, -0.35f, 0}, {5.9f, 2.7f}, level_order::kTray - 1)
        .furniture = true;

    engine::Node& scissorSlot = addSlot(w, tray, "slotScissor", {kScissorX, 0, 0});
    engine::Node& scissor = addTool(w, scissorSlot, {.name = "scissor", .picture = "scissors_handle", .size = {2.3f, 2.3f}});
    engine::Particles& snips = addToolParticles(w, scissor, "snips", "hair_strand", {0.6f, 0.6f, 0});
    snips.colour = hair;
    snips.burst = 3;
    snips.gravity = 5;
    // The blade turns about the screw, which is the tool's middle; it rests open.
    engine::Sprite& blade = addSpriteNode(w, &scissor, "blade", "scissors_blade", {0, 0, 0}, {2.3f, 2.3f},
                                          level_order::kToolInUse);
    blade.node().setLocalRotation({0, 0, -20});
    auto& snip = blade.node().add<game::RotateHelper>();
    snip.FinalScale = {0, 0, 0};
    snip.easeType = engine::Ease::InOutSine;
    snip.loopType = engine::LoopMode::PingPong;
    snip.time = 0.12f;
    snip.setEnabled(false);
    level.scissor = scissor;
    level.scissorSound = addSound(w, &level.node(), "scissorSound", "snip");

    // The ends to trim hang from the bottom of her hair, as wide as it; a few loose
    // strands with them.
    const HairFit& fit = chosenHair(w);
    float widen = ((fit.high.x - fit.low.x) * layout.girlScale + 0.5f) / 6.2f;
    engine::Sprite& ends = addSpriteNode(w, nullptr, "hairCut", "hair_ends", onHead(layout, {0, fit.low.y + 0.97f}),
                                         {6.2f * widen, 2.0f}, kHairOverlay);
    ends.colour = hair;
    auto& cutArea = ends.node().add<engine::BoxTrigger>();
    cutArea.size = {6.2f * widen, 2.4f};
    cutArea.setEnabled(false);
    const engine::Vec3 kStrands[] = {{-2.5f, -0.5f, 0}, {2.4f, -0.6f, 0}, {-1.9f, -0.8f, 0}, {2.0f, -0.9f, 0}};
    int k = 0;
    for (engine::Vec3 at : kStrands)
        addSpriteNode(w, &ends.node(), "strand" + std::to_string(k++), "hair_strand", {at.x * widen, at.y, 0},
                      {0.5f, 1.1f}, kHairOverlay).colour = hair;
    level.hairCut = ends.node();

    engine::Node& combSlot = addSlot(w, tray, "slotComb", {kCombX, 0, 0});
    engine::Node& comb = addTool(w, combSlot, {.name = "comb", .picture = "comb", .size = {2.4f, 1.32f}});
    level.comb = comb;
    level.combSound = addSound(w, &level.node(), "combSound", "comb");
    engine::Particles& shine = addBurst(w, nullptr, "hairParticle", "sparkle", 1, 1.2f);
    shine.node().setLocalPosition(onHead(layout, {0, 1.6f}));
    shine.sortingOrder = level_order::kBubbles;
    level.hairParticle = shine;
    // Tangles on the crown and at her sides; frizz over the crown. Both on her hair only.
    addHairMask(w, layout, "hairFlawsMask", kHairFlaws, kHairFlaws);
    const size_t kTangleAt[] = {0, 3, 7, 8};
    k = 0;
    for (size_t at : kTangleAt) {
        engine::Sprite& tangle = addSpriteNode(w, nullptr, "tangle" + std::to_string(k++), "hair_tangle",
                                               onHead(layout, fit.points[at % fit.points.size()]), {1.3f, 1.3f},
                                               kHairFlaws);
        tangle.colour = shade;
        tangle.mask = engine::MaskMode::VisibleInside;
        level.hairComb.push_back(tangle.node());
    }

    engine::Sprite& damage = addSpriteNode(w, nullptr, "damageHair", "damaged_hair", onHead(layout, {0, 2.0f}),
                                           {4.8f, 2.6f}, kHairFlaws);
    damage.colour = {0.5f + hair.r * 0.5f, 0.5f + hair.g * 0.5f, 0.5f + hair.b * 0.5f, 1};  // dull, dry strands
    damage.mask = engine::MaskMode::VisibleInside;
    level.damageHair = damage.node();
}

void addSteamer(engine::World& w, game::level3& level, const LevelLayout& layout) {
    planSteamer(level);
    // The holder puts the steamer's stage positions over her head: local (-5.86, 1.97)
    // is just above the crown, and it waits 10 units higher, above the screen.
    engine::Vec3 overHead = onHead(layout, {0, 2.75f});
    engine::Node& holder = w.createNode("steamerHolder");
    holder.setLocalPosition(overHead - engine::Vec3{-5.86f, 1.97f, 0});
    engine::Sprite& hood =
        addSpriteNode(w, &holder, "steamer", "steamer_hood", {-5.86f, 11.97f, 0}, {4.6f, 4.2f}, kSteamer);
    auto& grab = hood.node().add<engine::BoxTrigger>();
    grab.size = {4.4f, 3.8f};
    grab.setEnabled(false);
    hood.node().add<game::level3DragTool>().isStop = true;
    level.steamer = hood.node();

    engine::Particles& steam = addBurst(w, &hood.node(), "steam", "steam_puff", 3, 0.8f);
    steam.node().setLocalPosition({0, -1.6f, 0});
    steam.loop = true;
    steam.rate = 8;
    steam.gravity = -1.5f;
    steam.sortingOrder = kSteamer + 1;
    level.steamerParticle = steam;
    // The steam leaves her hair glossy: the gloss grows while it plays and stays, on the
    // styled hair too.
    game::HairLook& gloss = addHairLook(w, layout, "hairGloss", "hairShine",
                                        sheenOf(girlLooks()[size_t(chosenGirl(w))].hair), kHairShine);
    gloss.growWith = steam;
    gloss.strength = 0.25f;
    gloss.growTime = 2.5f;
    gloss.keep = true;
    engine::Sound& hum = addSound(w, &hood.node(), "steamerSound", "dryer");
    hum.loop = true;
    level.steamerSound = hum;
}

}  // namespace content

#include "content/common/level_kit_nail_art.h"

#include <string>

#include "content/common/level_kit_hand.h"
#include "content/common/level_kit_tools.h"
#include "content/common/sorting_order.h"
#include "content/common/ui_parts.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "game/stages/nails/nail_art_places.h"

namespace content::nail_art {

namespace {

// Where each tool waits by the nail in its close-up (world), and the holder that puts
// its stage's local "ready" place there. Their "away" places then fall out of view.
engine::Vec3 holderFor(engine::Vec3 readyWorld, engine::Vec3 readyLocal) { return readyWorld - readyLocal; }
// The pieces wait above the nail, so they come in from past the right edge.
constexpr engine::Vec3 kPieceWaits{0, 2.5f, 0};
// The two brushes and the filer wait beside it; the polish brush on its left, where it
// can leave past the left edge and park below it.
constexpr engine::Vec3 kMixtureBrushWaits{2.3f, 0.6f, 0};
constexpr engine::Vec3 kFormFilerWaits{2.4f, 0.5f, 0};
constexpr engine::Vec3 kPolishBrushWaits{-2.4f, 0.5f, 0};

// The dish the used pieces rest in, under the spot they fly to, on a little wall shelf;
// the hand covers both in its close-ups.
constexpr engine::Vec2 kDishSize{2.2f, 1.2f};
constexpr float kDishBelow = 0.45f;
constexpr engine::Vec2 kShelfSize{2.9f, 0.78f};
constexpr float kShelfBelow = 1.1f;

// Long tools drawn upright, bristles or grit at the bottom end.
constexpr engine::Vec2 kPolishBrushSize{0.75f, 2.35f};
constexpr engine::Vec2 kMixtureBrushSize{1.6f, 5.0f};
constexpr engine::Vec2 kFilerSize{1.5f, 3.1f};

// Coverage points in the nail's own units (the nail is hand::kNailSize): the mixture's
// over the nail, the form's over the form, which reaches past the nail's free edge.
const std::vector<engine::Vec2> kMixturePoints = {{-0.13f, 0.17f}, {0.13f, 0.17f}, {-0.13f, -0.03f},
                                                  {0.13f, -0.03f}, {-0.11f, -0.22f}, {0.11f, -0.22f}};
constexpr engine::Vec3 kFormAt{0, -0.12f, 0};
constexpr engine::Vec2 kFormSize{0.62f, 0.9f};
const std::vector<engine::Vec2> kFormPoints = {{-0.14f, 0.3f}, {0.14f, 0.3f},   {-0.14f, 0.05f}, {0.14f, 0.05f},
                                               {-0.14f, -0.2f}, {0.14f, -0.2f}, {0, -0.38f}};
constexpr float kPointRadius = 0.1f;
constexpr float kMixtureReach = 0.2f;
constexpr float kFormReach = 0.22f;

// Stickers that suit each design, grid 2's items; design 2 (the plain nail) keeps the
// board's own set.
const std::vector<std::vector<std::string>> kStickerSets = {
    {"sticker_heart", "sticker_cherry", "sticker_strawberry", "sticker_bow", "sticker_balloon", "sticker_kitty",
     "sticker_gem"},
    {"sticker_daisy", "sticker_tulip", "sticker_clover", "sticker_shell", "sticker_bow", "sticker_gem",
     "sticker_crown"},
    {},
    {"sticker_daisy", "sticker_tulip", "sticker_clover", "sticker_butterfly", "sticker_sun", "sticker_strawberry",
     "sticker_rainbow"},
    {"sticker_rainbow", "sticker_balloon", "sticker_music", "sticker_star", "sticker_sparkles", "sticker_cherry",
     "sticker_unicorn"},
    {"sticker_sparkles", "sticker_moon", "sticker_star", "sticker_gem", "sticker_crown", "sticker_unicorn",
     "sticker_shell"},
};

std::string indexed(const char* stem, int n) { return stem + std::to_string(n); }

// Points tagged "mask" under `parent`, inactive, their masks acting on `order` alone.
void addPoints(engine::World& w, engine::Node& parent, const std::vector<engine::Vec2>& at, float reach, int order) {
    for (size_t i = 0; i < at.size(); ++i) {
        engine::Node& point = w.createNode("point" + std::to_string(i), &parent);
        point.setTag("mask");
        point.setLocalPosition({at[i].x, at[i].y, 0});
        auto& trigger = point.add<engine::CircleTrigger>();
        trigger.radius = kPointRadius;
        trigger.setEnabled(false);
        auto& mask = point.add<engine::Mask>();
        mask.radius = reach;
        mask.minOrder = mask.maxOrder = order;
        mask.setEnabled(false);
        point.setActive(false);
    }
}

// A target the piece lands on: hidden picture, box switched on only while the piece is held.
void addTarget(engine::World& w, engine::Node& kit, const char* name, const char* picture, int order) {
    engine::Sprite& sprite = addSpriteNode(w, &kit, name, picture, {0, 0, 0}, hand::kNailSize, order);
    sprite.setEnabled(false);
    auto& box = sprite.node().add<engine::BoxTrigger>();
    box.size = hand::kNailSize;
    box.setEnabled(false);
}

// Child 6 of nail n: the form, "shapeS", the mixture, "shadowS".
void addKit(engine::World& w, engine::Node& nail, int n) {
    engine::Node& kit = w.createNode("kit", &nail);
    engine::Sprite& form = addSpriteNode(w, &kit, "NailF", "nail_form_long", kFormAt, kFormSize, hand::formOrder(n));
    addPoints(w, w.createNode("points", &form.node()), kFormPoints, kFormReach, hand::formOrder(n));
    form.node().setActive(false);
    addTarget(w, kit, "shapeS", "nail_shape_piece", hand::kShapeTargetOrder);
    engine::Sprite& mixture = addSpriteNode(w, &kit, "mixture", "nail_mixture2", {0, 0, 0}, hand::kNailSize,
                                            hand::mixtureOrder(n));
    addPoints(w, w.createNode("points", &mixture.node()), kMixturePoints, kMixtureReach, hand::mixtureOrder(n));
    mixture.node().setActive(false);
    addTarget(w, kit, "shadowS", "nail_shadow2", hand::kShadowTargetOrder);
}

engine::Node& addPiece(engine::World& w, engine::Node& holder, const char* name, const char* picture, float scale) {
    engine::Node& piece = addTool(w, holder, {.name = name, .picture = picture,
                                              .size = hand::kNailSize * hand::kCloseUpScale, .restScale = scale});
    piece.setLocalPosition(game::nails::kPieceStart);
    piece.setActive(false);
    return piece;
}

// A tool waiting in its holder at local `home`, touching with a child at `contactAt`.
engine::Node& addNailTool(engine::World& w, const char* holderName, engine::Vec3 holderAt, const ToolLook& look,
                          engine::Vec3 home, const char* contact, engine::Vec2 contactSize, engine::Vec3 contactAt) {
    engine::Node& holder = w.createNode(holderName);
    holder.setLocalPosition(holderAt);
    engine::Node& tool = addTool(w, holder, look);
    tool.setLocalPosition(home);
    addContactCollider(w, tool, contact, contactSize).setLocalPosition(contactAt);
    return tool;
}

}  // namespace

std::vector<std::string> designPictures() {
    std::vector<std::string> out;
    for (int d = 0; d < kDesigns; ++d) out.push_back(indexed("nail_design", d));
    return out;
}

std::vector<std::string> polishPictures(int design, bool glitter) {
    std::vector<std::string> out;
    for (int k = 0; k < kColours; ++k)
        out.push_back("polish" + std::to_string(design) + "_" + std::to_string(glitter ? k + kColours : k));
    return out;
}

void addPolishBrush(engine::World& w, game::level3& level) {
    using namespace game::nails;
    engine::Node& brush = addNailTool(
        w, "polishBrushHolder", holderFor(kPolishBrushWaits, kPolishBrushReady),
        {.name = "brushNail", .picture = "polish_brush", .size = kPolishBrushSize, .restScale = 0.7f},
        {-10, -5, 0}, "nailCollider", {0.3f, 0.3f}, {0, -kPolishBrushSize.y / 2 + 0.2f, 0});
    brush.get<game::level3DragTool>()->isStop = true;
    level.brushNail = brush;
    level.brushNailSprite = {"polish_brush", "polish_brush_glitter"};
}

void addNailArt(engine::World& w, game::level3& level) {
    using namespace game::nails;
    for (int n = 0; n < int(level.nails.size()); ++n) addKit(w, *level.nails[size_t(n)], n);
    // The kit fields start on the first nail's kit; each design takes its own nail's.
    if (!level.nails.empty()) {
        engine::Node& kit = level.nails[0]->child(6);
        level.NailF = kit.child(0);
        level.maskNailF = kit.child(0).child(0);
        level.shapeS = kit.child(1);
        level.misxtureS = kit.child(2);
        level.maskMixS = kit.child(2).child(0);
        level.shadowS = kit.child(3);
    }

    for (int d = 0; d < kDesigns; ++d) {
        level.shadowSprite.push_back(indexed("nail_shadow", d));
        level.mixtureSprite.push_back(indexed("nail_mixture", d));
    }
    std::vector<std::string>* creams[] = {&level.nailColor1, &level.nailColor2, &level.nailColor3,
                                          &level.nailColor4, &level.nailColor5, &level.nailColor6};
    std::vector<std::string>* glitters[] = {&level.nailColor7,  &level.nailColor8,  &level.nailColor9,
                                            &level.nailColor10, &level.nailColor11, &level.nailColor12};
    std::vector<std::string>* stickers[] = {&level.nailTexture1, &level.nailTexture2, &level.nailTexture3,
                                            &level.nailTexture4, &level.nailTexture5, &level.nailTexture6};
    for (int d = 0; d < kDesigns; ++d) {
        *creams[d] = polishPictures(d, false);
        *glitters[d] = polishPictures(d, true);
        if (!kStickerSets[size_t(d)].empty()) *stickers[d] = kStickerSets[size_t(d)];
    }

    engine::Node& pieces = w.createNode("nailPieces");
    pieces.setLocalPosition(holderFor(kPieceWaits, kPieceReady));
    level.shapeP = addPiece(w, pieces, "shapeP", "nail_shape_piece", 0.6f);
    level.shadowP = addPiece(w, pieces, "shadowP", "nail_shadow2", 0.8f);
    addSpriteNode(w, nullptr, "pieceDish", "nail_dish", kPieceRest - engine::Vec3{0, kDishBelow, 0}, kDishSize,
                  level_order::kHand);
    addSpriteNode(w, nullptr, "dishShelf", "dish_shelf", kPieceRest - engine::Vec3{0, kShelfBelow, 0}, kShelfSize,
                  level_order::kTable)
        .furniture = true;

    level.brushS = addNailTool(
        w, "mixtureBrushHolder", holderFor(kMixtureBrushWaits, kMixtureBrushReady),
        {.name = "brushS", .picture = "mixture_brush", .size = kMixtureBrushSize, .restScale = 0.6f},
        kMixtureBrushAway, "brushSCollider", {0.7f, 0.7f}, {0, -kMixtureBrushSize.y / 2 + 0.4f, 0});
    level.filerS = addNailTool(w, "formFilerHolder", holderFor(kFormFilerWaits, kFormFilerReady),
                               {.name = "filerS", .picture = "nail_buffer", .size = kFilerSize, .restScale = 0.5f},
                               kFormFilerAway, "filerSCollider", {1.2f, 1.2f}, {0, 0, 0});

    engine::Particles& sparkle = addBurst(w, nullptr, "makeupParticle", "sparkle", 6, 1.2f);
    sparkle.sortingOrder = level_order::kBubbles;
    level.makeupParticle = sparkle;
}

}  // namespace content::nail_art

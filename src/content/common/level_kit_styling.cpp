#include "content/common/level_kit_styling.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/common/album_camera_button.h"
#include "content/common/girl_figure.h"
#include "content/common/item_grid.h"
#include "content/common/level_kit_tools.h"
#include "content/common/sorting_order.h"
#include "content/common/ui_parts.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/level/drag_tool.h"
#include "game/stages/level3.h"
#include "game/stages/styling/give_way.h"

namespace content {

namespace {

// Sorting orders: the applied hair, the gloss and the ornament over the styled hair
// (kGirlLastOrder - 1) and under the foam; what sits on a page over the page.
constexpr int kUpperStyle = kGirlLastOrder + 4;
constexpr int kShine = kUpperStyle + 1;
constexpr int kOrnament = kUpperStyle + 2;

constexpr int kStyles = 8;
constexpr int kCurls = 4;
constexpr int kPageCount = 8;
constexpr const char* kDyes[] = {"pink", "purple", "blue", "mint", "coral"};
constexpr const char* kOrnaments[] = {"ribbon",          "crown",         "flower",        "hibiscus",
                                      "ornament_butterfly", "ornament_sunflower", "ornament_rose", "ornament_tulip"};

// A page holds two things, on its two circles (page-local); the shine pair's homes are
// these circles. The ornament button sits on the one circle of the last page.
constexpr engine::Vec3 kLeftSlot{-1.74f, 0.48f, 0};
constexpr engine::Vec3 kRightSlot{1.89f, 0.48f, 0};
constexpr engine::Vec3 kMiddleSlot{0, 0.31f, 0};
constexpr float kPageAside = 14;
constexpr int kFirstCurlerPage = 4, kShinePage = 6, kOrnamentPage = 7;

// The comb's and spray's holder: their stage places (local) put them left of her hair
// when in, and well off the left edge when away or parked.
constexpr engine::Vec3 kToolsAt{2.96f, -2.05f, 0};
constexpr engine::Vec3 kCombAway{-17.36f, 3.05f, 0};
constexpr engine::Vec3 kSprayAway{-17.71f, 2.65f, 0};

// The grids rest on the right, beside her hair and inside the screen's edge; hidden, 10
// units further right.
constexpr engine::Vec3 kGridAt{4.05f, 1.3f, 0};
constexpr engine::Vec3 kGridAway{10, 0, 0};

// Coverage points over every style's hair, in the girl's own units (her face's middle
// is the origin): the crown, the fringe, both sides down to the longest locks.
const std::vector<engine::Vec2> kStylePoints = {
    {0, 3.0f},     {-1.4f, 2.4f}, {-0.5f, 2.5f}, {0.5f, 2.5f}, {1.4f, 2.4f}, {-0.9f, 1.5f},
    {0, 1.6f},     {0.9f, 1.5f},  {-1.9f, 0.6f}, {1.9f, 0.6f}, {-1.9f, -0.6f}, {1.9f, -0.6f},
    {-1.6f, -1.8f}, {1.6f, -1.8f}, {-1.5f, -2.8f}, {1.5f, -2.8f},
};

constexpr engine::Vec2 kHairBox{4.6f, 6.0f};  // her hair picture at scale 1

std::string girlNumber(int girl) { return "girl" + std::to_string(girl + 1); }
std::string stylePicture(int k, const std::string& colour) { return "hair_style" + std::to_string(k) + "_" + colour; }

// Pressed where it stands, never dragged.
void makePressable(engine::Node& n, engine::Vec2 area) {
    n.add<engine::BoxTrigger>().size = area;
    n.add<game::level3DragTool>().isStop = true;
}

// A style button: the style's hair around a small copy of her face.
void addStyleButton(engine::World& w, engine::Node& group, int k, int girl, engine::Vec3 at, int order) {
    constexpr float kIcon = 0.38f;  // of her size
    engine::Sprite& hair = addSpriteNode(w, &group, std::to_string(k), stylePicture(k, girlNumber(girl)), at,
                                         kHairBox * kIcon, order + 1);
    engine::Node& button = hair.node();
    addSpriteNode(w, &button, "face", girlPicture(girl, "face"), {0, 0, 0}, engine::Vec2{3.2f, 3.6f} * kIcon, order);
    addSpriteNode(w, &button, "lens", girlPicture(girl, "lens"), {0, 0.05f * kIcon, 0}, engine::Vec2{2.0f, 0.6f} * kIcon,
                  order);
    addSpriteNode(w, &button, "lips", girlPicture(girl, "lips"), {0, -0.85f * kIcon, 0},
                  engine::Vec2{0.8f, 0.4f} * kIcon, order);
    button.setTag("dummy");
    makePressable(button, {2.0f, 2.3f});
}

// A tool that lives on a page, drawn over it.
engine::Node& addPageTool(engine::World& w, engine::Node& holder, const ToolLook& look, engine::Vec3 at, int order) {
    engine::Node& tool = addTool(w, holder, look);
    tool.setLocalPosition(at);
    tool.get<engine::Sprite>()->sortingOrder = order;
    return tool;
}

void addCurler(engine::World& w, game::level3& level, engine::Node& holder, int k, int girl, engine::Vec3 home,
               int order, engine::Vec2 hairSize) {
    engine::Node& curler =
        addPageTool(w, holder, {.name = "curler", .picture = "curler" + std::to_string(k), .size = {1.6f, 1.25f}},
                    home, order);
    addContactCollider(w, curler, "curlerCollider", {0.9f, 0.9f});
    // The curled hair it gives, for the stage to read; never drawn here. Her own colour,
    // and under it the same curls in each dye, by the dye's number in the colour grids.
    std::string curl = "hair_curl" + std::to_string(k) + "_";
    engine::Sprite& own =
        addSpriteNode(w, &curler, std::to_string(k), curl + girlNumber(girl), {0, 0, 0}, hairSize, order);
    own.setEnabled(false);
    for (size_t d = 0; d < std::size(kDyes); ++d)
        addSpriteNode(w, &own.node(), std::to_string(d + 1), curl + kDyes[d], {0, 0, 0}, hairSize, order)
            .setEnabled(false);
    addToolParticles(w, curler, "curlSparkle", "sparkle", {0, 0.6f, 0}).burst = 4;
    curler.get<engine::BoxTrigger>()->setEnabled(true);
    level.curlers.push_back(curler);
    level.curlerToolPos.push_back(home);
}

void addShinePair(engine::World& w, game::level3& level, engine::Node& page, int order) {
    engine::Node& pair = addSlot(w, page, "shinePair", {0, 0, 0});
    engine::Node& remover = addPageTool(w, pair, {.name = "removerH", .picture = "shine_remover", .size = {1.3f, 1.9f}},
                                        kLeftSlot, order);
    addToolParticles(w, remover, "mist", "bubble", {0, 0.9f, 0}).burst = 4;
    remover.get<game::level3DragTool>()->isStop = true;
    engine::Node& shinerTool = addPageTool(
        w, pair, {.name = "shiner", .picture = "shine_bottle", .size = {1.3f, 1.9f}}, kRightSlot, order);
    addToolParticles(w, shinerTool, "glitter", "sparkle", {0, 0.9f, 0}).burst = 4;
    // The shiner's turn comes first.
    shinerTool.get<engine::BoxTrigger>()->setEnabled(true);
    level.shiner = shinerTool;
    level.removerH = remover;
}

// The comb and the spray wait off screen; a style or colour choice brings one in.
void addStyleTools(engine::World& w, game::level3& level) {
    engine::Node& holder = w.createNode("styleTools");
    holder.setLocalPosition(kToolsAt);
    engine::Node& comb = addTool(w, holder, {.name = "brush1", .picture = "comb", .size = {2.2f, 0.9f}});
    comb.setLocalPosition(kCombAway);
    addContactCollider(w, comb, "brushCollider1", {1.2f, 0.9f});
    addToolParticles(w, comb, "combSparkle", "sparkle", {0, -0.5f, 0}).burst = 3;
    comb.get<game::level3DragTool>()->isStop = true;
    level.brush1 = comb;

    engine::Node& spray = addTool(w, holder, {.name = "brush2", .picture = "spray_bottle", .size = {1.3f, 1.95f}});
    spray.setLocalPosition(kSprayAway);
    addContactCollider(w, spray, "brushCollider2", {1.0f, 1.0f});
    engine::Particles& mist = addToolParticles(w, spray, "mist", "bubble", {0.3f, 0.9f, 0});
    mist.burst = 3;
    mist.speed = 1.5f;
    spray.get<game::level3DragTool>()->isStop = true;
    level.brush2 = spray;
}

// The applied hair and its points: a coverage layer whose picture becomes a root beside
// lowerStyle (the hand-over copies places between the two).
void addAppliedHair(engine::World& w, game::level3& level, const LevelLayout& layout, engine::Vec3 scale,
                    engine::Vec2 size) {
    float s = layout.girlScale;
    CoverageLayerDef def{.name = "hairCover", .picture = girlPicture(chosenGirl(w), "hair"), .at = layout.girlAt,
                         .pictureSize = size, .order = kUpperStyle, .points = placed(kStylePoints, s),
                         .pointRadius = 0.4f * s, .maskRadius = 0.85f * s};
    engine::Node& cover = addCoverageLayer(w, def);
    engine::Node& upper = cover.child(0);
    upper.setParent(nullptr);
    upper.setName("upperStyle");
    upper.setLocalScale(scale);
    level.upperStyle = upper;
    engine::Node& points = cover.child(0);
    points.setName("hairMask");
    level.hairMask = points;
}

ItemGrid gridLook(std::string name, std::vector<std::string> items) {
    return {.name = std::move(name), .at = kGridAt + kGridAway, .items = std::move(items), .columns = 1,
            .size = {3.0f, 8.4f}, .cell = {1.85f, 2.3f}, .card = {1.8f, 2.2f}, .picture = {1.5f, 1.95f}};
}

void addGrids(engine::World& w, game::level3& level) {
    engine::Node& mark = w.createNode("gridPos2");
    mark.setLocalPosition(kGridAt);
    level.gridPos2 = mark;
    int girl = chosenGirl(w);
    auto bindColour = [&](engine::Button& b, int) {
        bindHandler<game::StylingStages>(b, level, "HairColorSelect", &game::StylingStages::HairColorSelect);
    };
    for (int k = 0; k < kStyles; ++k) {
        // Her own colour first (number 0), then the dyes (1 on).
        std::vector<std::string> colours = {stylePicture(k, girlNumber(girl))};
        for (const char* dye : kDyes) colours.push_back(stylePicture(k, dye));
        ItemGrid grid = gridLook("colorGrid" + std::to_string(k), colours);
        grid.bind = bindColour;
        level.colorGrids.push_back(addItemGrid(w, nullptr, grid).node());
    }
    ItemGrid ornaments = gridLook("decGrid1", {std::begin(kOrnaments), std::end(kOrnaments)});
    ornaments.picture = {1.5f, 1.5f};
    ornaments.bind = [&](engine::Button& b, int) {
        bindHandler<game::StylingStages>(b, level, "changeDecH1", &game::StylingStages::changeDecH1);
    };
    level.decGrid1 = addItemGrid(w, nullptr, ornaments).node();

    // Placed on the chosen button at 0.08 of this size: a ring just around its card.
    engine::Image& ring = addImage(w, nullptr, "circle2", "ring", {0, 0, 0}, {24, 24});
    ring.colour = {1, 0.45f, 0.75f, 1};
    ring.node().setActive(false);
    level.circle2 = ring.node();
}

// The area's way out, top right: the next level and below it the level selection,
// shown with the arrows (as their children), so they only appear once the spa is done;
// the album's camera comes with them, top left under the home button, where the
// ornament grid and the tools' paths leave room.
void addWayOut(engine::World& w, game::level3& level, const std::string& nextLevel) {
    engine::Node& arrows = *level.tableF;
    engine::Button& next = addButton(w, &arrows.child(0), "nextLevel", "button_next", {0, 0, 0}, {1.5f, 1.5f});
    next.node().setPosition({4.6f, 7.45f, 0});  // its top clear of the banner strip
    anchorTo(next.node(), engine::ScreenAnchor::Edge::Top);
    engine::Ref<game::level3> target(level);
    next.bind("level3.nextlevel(\"" + nextLevel + "\")", [target, nextLevel] { target->nextlevel(nextLevel); });
    engine::Button& menu = addButton(w, &arrows.child(1), "toSelection", "level_menu", {0, 0, 0}, {1.3f, 1.3f});
    menu.node().setPosition({4.6f, 6.15f, 0});
    anchorTo(menu.node(), engine::ScreenAnchor::Edge::Top);
    bindHandler<game::LevelCore>(menu, level, "GoToSelection", &game::LevelCore::GoToSelection);
    addAlbumCamera(w, arrows.child(1), {-4.75f, 5.7f, 0}, 1.5f, engine::ScreenAnchor::Edge::Top);
}

}  // namespace

void addStyling(engine::World& w, game::level3& level, engine::Node& girl, const LevelLayout& layout) {
    level.stylingPlan.styling = true;
    level.levelPlan.set({"gridPos2", "circle2", "combSound"});
    int g = chosenGirl(w);
    // Her own hair shows through the spa and gives way to the styling hair when it comes in.
    if (engine::Node* own = girl.findChild("hairG")) own->add<game::GiveWay>().over = *level.lowerStyle;

    float s = layout.girlScale;
    engine::Vec3 scale = level.stylingPlan.curlsShrinkHair ? engine::Vec3{0.78f, 0.78f, 0.78f} : engine::Vec3{s, s, 1};
    engine::Vec2 size = kHairBox * (s / scale.x);
    engine::Node& lower = *level.lowerStyle;
    lower.setLocalScale(scale);
    lower.get<engine::Sprite>()->size = size;
    addAppliedHair(w, level, layout, scale, size);
    for (int k = 0; k < kStyles; ++k) {
        level.hairStyleSprites.push_back(stylePicture(k, girlNumber(g)));
        level.hairFrontPos.push_back(layout.girlAt);
    }
    for (int k = 0; k < kCurls; ++k) level.hairCurlPos.push_back(layout.girlAt);

    engine::Sprite& gloss = addSpriteNode(w, nullptr, "shine", "hair_shine", layout.girlAt, kHairBox, kShine);
    gloss.node().setLocalScale({s, s, 1});
    gloss.colour.a = 0;
    auto& glossArea = gloss.node().add<engine::BoxTrigger>();
    glossArea.size = {4.2f, 5.6f};
    glossArea.setEnabled(false);
    level.shine = gloss.node();
    engine::Sprite& ornament = addSpriteNode(w, nullptr, "dec1", "ribbon", layout.girlAt + engine::Vec3{1.6f, 3.3f, 0},
                                             {1.7f, 1.7f}, kOrnament);
    ornament.node().setActive(false);
    level.dec1 = ornament.node();

    // The pages: the first one exists, waiting to slide in; the rest wait beside it.
    engine::Node& table = *level.table;
    engine::Sprite& first = *table.child(0).get<engine::Sprite>();
    first.picture = "style_page_two";
    int pageOrder = first.sortingOrder;
    for (int p = 1; p < kPageCount; ++p)
        addSpriteNode(w, &table, "page" + std::to_string(p), p == kOrnamentPage ? "style_page_one" : "style_page_two",
                      {kPageAside, 0, 0}, first.size, pageOrder)
            .furniture = true;
    int onPage = pageOrder + 2;
    for (int p = 0; p < kStyles / 2; ++p) {
        engine::Node& styles = addSlot(w, table.child(size_t(p)), "styles", {0, 0, 0});
        addStyleButton(w, styles, 2 * p, g, kLeftSlot, onPage);
        addStyleButton(w, styles, 2 * p + 1, g, kRightSlot, onPage);
    }
    for (int k = 0; k < kCurls; ++k) {
        engine::Node& page = table.child(size_t(kFirstCurlerPage + k / 2));
        engine::Node* holder = page.findChild("curlers");
        if (!holder) holder = &addSlot(w, page, "curlers", {0, 0, 0});
        addCurler(w, level, *holder, k, g, k % 2 ? kRightSlot : kLeftSlot, onPage, size);
    }
    addShinePair(w, level, table.child(kShinePage), onPage);
    engine::Sprite& decButton = addSpriteNode(w, &table.child(kOrnamentPage), "decBtn1", "ribbon", kMiddleSlot,
                                              {2.0f, 2.0f}, onPage);
    makePressable(decButton.node(), {2.0f, 2.0f});

    addStyleTools(w, level);
    addGrids(w, level);
    engine::Particles& spark = addBurst(w, nullptr, "sparkParticle", "sparkle", 14, 2.5f);
    spark.sortingOrder = level_order::kBursts;
    level.sparkParticle = spark;
    engine::Particles& burst = addBurst(w, nullptr, "clcikParticle", "star", 12, 3);
    burst.sortingOrder = level_order::kBursts;
    level.clcikParticle = burst;
    if (!level.combSound) level.combSound = addSound(w, &level.node(), "combSound", "comb");
    level.spraySound = addSound(w, &level.node(), "spraySound", "spray");
    level.curlerSound = addSound(w, &level.node(), "curlerSound", "rub");
    level.sparaySound = addSound(w, &level.node(), "sparaySound", "spray");
    addWayOut(w, level, layout.nextLevel);
}

}  // namespace content

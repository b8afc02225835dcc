#include "content/common/level_kit_dress_up.h"

#include <string>
#include <vector>

#include "content/common/album_camera_button.h"
#include "content/common/girl_figure.h"
#include "content/common/girls.h"
#include "content/common/level_kit_tools.h"
#include "content/common/ui_parts.h"
#include "engine/effects/animation.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/level/sounds_managerr.h"
#include "game/stages/level3.h"
#include "game/stages/styling/drag3.h"
#include "game/stages/styling/shown_when_dressed.h"
#include "game/stages/styling/worn_over.h"

namespace content {

namespace {

// A slot on the girl, in her own units (girl_figure.h), and the pieces of its grid. Each
// piece is one drawing (assets/art/dressup/make_dressup.py): <piece> framed for the grid
// and the dragged piece, <piece>_worn on the slot's canvas, which is `size` here.
struct Slot {
    const char* name;
    engine::Vec2 at;
    engine::Vec2 size;
    int order;
    const char* piece;  // the pieces are <piece>_0, <piece>_1, ...
    int count;
    const char* replaces = nullptr;  // her own part that a piece put on hides
};

// The slots sit on the figure's anchors; only the hat's height and the earrings' layer
// follow her own row of the girls' table.
std::vector<Slot> slotsFor(const GirlLook& look) {
    using namespace figure;
    float crown = look.fit.high.y;  // the top of her hair
    return {
        {"cap", {0, crown - 0.55f}, {3.2f, 1.8f}, 21, "cap", 5},
        {"dress", kDress, kDressSize, 14, "dress", 5, "dressG"},
        {"earRing", {0, kEarLobe.y - 0.25f}, {2 * (kEarLobe.x + 0.24f), 0.9f}, look.earsHidden ? 21 : 19, "earring", 5},
        {"glasses", kEyes, {2.6f, 1.0f}, 21, "glasses", 4},
        {"mufler", {0, kNeck.y - 0.45f}, {2.4f, 1.8f}, 22, "scarf", 4},
        {"necklace", {0, kNeckBase.y - 0.2f}, {1.4f, 1.0f}, 21, "necklace", 4},
        {"shoes", {0, kSoleY + 0.7f}, {2.0f, 1.4f}, 13, "shoes", 5, "rightLeg2"},
        {"watch", kWrist, {0.8f, 0.9f}, 16, "watch", 4},
    };
}

std::vector<std::string> piecesOf(const Slot& s, const char* suffix = "") {
    std::vector<std::string> pictures;
    for (int k = 0; k < s.count; ++k) pictures.push_back(std::string(s.piece) + "_" + std::to_string(k) + suffix);
    return pictures;
}

// The girl's holder: its two poses (Drag3's views) frame her as the constants above say.
// With the figure at (o, s) inside the holder, a pose (p, k) puts her face at
// parent + p + k·o and draws her at k·s.
engine::Node& frameGirl(engine::World& w, engine::Node& girl) {
    using game::Drag3;
    const Drag3::GirlView& full = Drag3::kFullView;
    const Drag3::GirlView& close = Drag3::kCloseView;
    float figureScale = kDressFullScale / full.scale;
    engine::Vec3 offset = (kDressCloseFace - close.at - kDressFullFace + full.at) * (1 / (close.scale - full.scale));
    engine::Vec3 stage = kDressFullFace - full.at - offset * full.scale;

    engine::Node& parent = w.createNode("girlStage");
    parent.setLocalPosition(stage);
    engine::Node& holder = w.createNode("CurrentGirl", &parent);
    holder.setLocalPosition(full.at);
    holder.setLocalScale({full.scale, full.scale, full.scale});
    girl.setParent(&holder, false);
    girl.setLocalPosition(offset);
    girl.setLocalScale({figureScale, figureScale, 1});
    return holder;
}

engine::Node& addSlotSprite(engine::World& w, engine::Node& girl, const Slot& s) {
    engine::Sprite& worn =
        addSpriteNode(w, &girl, s.name, piecesOf(s, "_worn").front(), {s.at.x, s.at.y, 0}, s.size, s.order);
    worn.setEnabled(false);
    auto& area = worn.node().add<engine::BoxTrigger>();
    area.size = s.size;
    if (s.replaces)
        if (engine::Node* own = girl.findChild(s.replaces)) own->add<game::WornOver>().piece = worn.node();
    return worn.node();
}

// The first tab is pointed at until a tab is tapped, so she knows where dressing starts.
// The hand rides on the tab, so it comes in with the tab bar.
void pointAtFirstTab(engine::World& w, game::level3& level) {
    engine::Node* bar = level.gridBtns.get();
    if (!bar || bar->childCount() == 0) return;
    engine::Node& first = bar->child(0);
    engine::Image& hand = addImage(w, &first, "tabHint", "hand_pointer", {-0.1f, 0.85f, 0}, {1.4f, 1.4f});
    hand.node().add<engine::Animator>().clip = {.length = 0.7f, .loop = true,
                                                 .keys = {{.time = 0, .position = engine::Vec3{-0.1f, 0.85f, 0}},
                                                          {.time = 0.35f, .position = engine::Vec3{-0.1f, 1.15f, 0}},
                                                          {.time = 0.7f, .position = engine::Vec3{-0.1f, 0.85f, 0}}}};
    engine::NodeRef hint = hand.node();
    for (size_t g = 0; g < bar->childCount(); ++g)
        if (auto* tab = bar->child(g).get<engine::Button>())
            tab->bind("tabHint.SetActive(false)", [hint] {
                if (engine::Node* n = hint.get()) n->setActive(false);
            });
}

// One proxy for the scene: hidden and untouchable until a piece is picked up.
engine::Node& addProxy(engine::World& w) {
    engine::Node& proxy = w.createNode("dummy");
    proxy.setTag("dummy");
    engine::Sprite& picture = proxy.add<engine::Sprite>();
    picture.size = {2.2f, 2.2f};
    picture.sortingOrder = level_order::kToolInUse;
    picture.setEnabled(false);
    auto& touch = proxy.add<engine::BoxTrigger>();
    touch.size = {0.8f, 0.8f};
    touch.setEnabled(false);
    proxy.add<engine::Body>().gravityScale = 0;
    proxy.add<game::Drag3>();
    return proxy;
}

// The board's item buttons become pieces: each shows its own picture, is tagged "tool"
// and is picked up through the proxy.
void makePieces(engine::Node& content, const Slot& s, engine::Node& proxy) {
    std::vector<std::string> icons = piecesOf(s);
    for (size_t k = 0; k < content.childCount() && k < icons.size(); ++k) {
        engine::Node& piece = content.child(k);
        piece.setTag("tool");
        if (auto* image = piece.get<engine::Image>()) {
            image->picture = icons[k];
            auto& grab = piece.add<engine::BoxTrigger>();
            grab.size = image->size;
        }
        if (piece.childCount() > 0) piece.child(0).setActive(false);  // the board's own picture of it
        piece.add<game::Drag3>().dragged = proxy;
    }
}

}  // namespace

std::vector<std::string> dressUpPieces(std::string_view slot) {
    for (const Slot& s : slotsFor(girlLooks().front()))
        if (s.name == slot) return piecesOf(s);
    return {};
}

void addDressUp(engine::World& w, LevelKit& kit) {
    game::level3& level = kit.level;
    // The level opens on the board's tab bar.
    level.stylingPlan.dressUp = true;
    level.levelPlan.opening = game::LevelPlan::Opening::DecorationBoard;
    level.CurrentGirl = frameGirl(w, kit.girl);
    engine::Node& proxy = addProxy(w);
    std::vector<std::string>* sprites[] = {&level.decSprites1, &level.decSprites2, &level.decSprites3,
                                           &level.decSprites4, &level.decSprites5, &level.decSprites6,
                                           &level.decSprites7, &level.decSprites8};
    std::vector<Slot> slots = slotsFor(girlLooks()[size_t(chosenGirl(w))]);
    std::vector<engine::NodeRef> worn;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& s = slots[i];
        worn.push_back(addSlotSprite(w, kit.girl, s));
        *sprites[i] = piecesOf(s, "_worn");
        for (const engine::NodeRef& panel : level.decGrids) {
            engine::Node& content = panel->child(0).child(0);
            if (content.name() == s.name) makePieces(content, s, proxy);
        }
    }
    if (engine::Node* library = w.findByName("SoundsManager"))
        if (auto* sounds = library->get<game::SoundsManagerr>()) sounds->PickSound = addSound(w, library, "PickSound", "pick");

    engine::Ref<game::level3> target(level);
    // The way out as in the styling area: top right the next level and below it the level
    // selection; the album's camera under the level's home button, top left.
    engine::Button& next = addButton(w, nullptr, "nextBtn", "button_next", {4.6f, 7.45f, 0}, {1.5f, 1.5f});
    anchorTo(next.node(), engine::ScreenAnchor::Edge::Top);
    next.bind("level3.nextlevel(\"level5\")", [target] { target->nextlevel("level5"); });
    engine::Button& home = addButton(w, nullptr, "selectionBtn", "level_menu", {4.6f, 6.15f, 0}, {1.3f, 1.3f});
    anchorTo(home.node(), engine::ScreenAnchor::Edge::Top);
    home.bind("level3.GoToSelection()", [target] { target->GoToSelection(); });
    addAlbumCamera(w, next.node(), {-4.75f, 5.7f, 0}, 1.5f, engine::ScreenAnchor::Edge::Top);
    // Nothing to take on or keep until she wears a first piece.
    next.node().setActive(false);
    auto& dressed = level.CurrentGirl->add<game::ShownWhenDressed>();
    dressed.slots = worn;
    dressed.shows = {next.node()};
    pointAtFirstTab(w, level);
}

}  // namespace content

#include "content/common/level_kit_dress_up.h"

#include <string>
#include <vector>

#include "content/common/album_camera_button.h"
#include "content/common/level_kit_tools.h"
#include "content/common/ui_parts.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/level/sounds_managerr.h"
#include "game/stages/level3.h"
#include "game/stages/styling/drag3.h"

namespace content {

namespace {

// A slot on the girl, in her own units (girl_figure.h), and the pieces of its grid.
struct Slot {
    const char* name;
    engine::Vec2 at;
    engine::Vec2 size;
    int order;
    std::vector<std::string> icons;  // the grid's pieces
    std::vector<std::string> worn;   // what each looks like on her (empty: the icon)
};

const std::vector<Slot>& slots() {
    static const std::vector<Slot> kSlots = {
        {"cap", {0, 2.55f}, {3.2f, 2.4f}, 21, {"dr_cap", "hat", "dr_topHat", "crown", "dr_gradCap"}, {}},
        {"dress", {0, -5.0f}, {4.2f, 5.6f}, 14, {"dress", "dr_kimono", "dr_blouse", "dr_sari", "dr_swimsuit"}, {}},
        {"earRing", {0, -0.45f}, {3.2f, 0.8f}, 21, {"dr_earring_0", "dr_earring_1", "dr_earring_2", "dr_earring_3"},
         {"dr_earrings_0", "dr_earrings_1", "dr_earrings_2", "dr_earrings_3"}},
        {"glasses", {0, 0.05f}, {2.6f, 1.3f}, 21, {"dr_glasses", "dr_sunglasses", "dr_goggles"}, {}},
        {"mufler", {0, -2.3f}, {2.6f, 2.2f}, 21, {"dr_scarf", "dr_scarf_0", "dr_scarf_1", "dr_scarf_2", "dr_scarf_3"}, {}},
        {"necklace", {0, -2.6f}, {1.6f, 1.25f}, 21,
         {"dr_beads", "dr_necklace_0", "dr_necklace_1", "dr_necklace_2", "dr_necklace_3"}, {}},
        {"shoes", {0, -10.35f}, {2.0f, 1.4f}, 13,
         {"shoes", "dr_sandal", "dr_boot", "dr_flatShoe", "dr_balletShoes", "dr_sneaker"}, {}},
        {"watch", {-1.45f, -6.6f}, {0.75f, 0.75f}, 16, {"dr_watch", "dr_watch_0", "dr_watch_1", "dr_watch_2"}, {}},
    };
    return kSlots;
}

std::vector<std::string> wornPictures(const Slot& s) { return s.worn.empty() ? s.icons : s.worn; }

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

void addSlotSprite(engine::World& w, engine::Node& girl, const Slot& s) {
    engine::Sprite& worn = addSpriteNode(w, &girl, s.name, s.icons.front(), {s.at.x, s.at.y, 0}, s.size, s.order);
    worn.setEnabled(false);
    auto& area = worn.node().add<engine::BoxTrigger>();
    area.size = s.size;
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
    for (size_t k = 0; k < content.childCount() && k < s.icons.size(); ++k) {
        engine::Node& piece = content.child(k);
        piece.setTag("tool");
        if (auto* image = piece.get<engine::Image>()) {
            image->picture = s.icons[k];
            auto& grab = piece.add<engine::BoxTrigger>();
            grab.size = image->size;
        }
        if (piece.childCount() > 0) piece.child(0).setActive(false);  // the board's own picture of it
        piece.add<game::Drag3>().dragged = proxy;
    }
}

}  // namespace

std::vector<std::string> dressUpPieces(std::string_view slot) {
    for (const Slot& s : slots())
        if (s.name == slot) return s.icons;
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
    for (size_t i = 0; i < slots().size(); ++i) {
        const Slot& s = slots()[i];
        addSlotSprite(w, kit.girl, s);
        *sprites[i] = wornPictures(s);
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
    engine::Button& next = addButton(w, nullptr, "nextBtn", "button_next", {4.6f, 7.7f, 0}, {1.5f, 1.5f});
    anchorTo(next.node(), engine::ScreenAnchor::Edge::Top);
    next.bind("level3.nextlevel(\"level5\")", [target] { target->nextlevel("level5"); });
    engine::Button& home = addButton(w, nullptr, "selectionBtn", "level_menu", {4.6f, 6.15f, 0}, {1.3f, 1.3f});
    anchorTo(home.node(), engine::ScreenAnchor::Edge::Top);
    home.bind("level3.GoToSelection()", [target] { target->GoToSelection(); });
    addAlbumCamera(w, next.node(), {-4.75f, 5.7f, 0}, 1.5f, engine::ScreenAnchor::Edge::Top);
}

}  // namespace content

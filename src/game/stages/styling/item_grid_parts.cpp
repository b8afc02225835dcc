// The item grids' fields and what --check-scenes asks of them. "level3": six grids with
// scroll bars and bound ticks; shades named by number, each inside its pictures, with
// child 0 naming its category (the grid it sits in); lenses inside theirs; the face
// layers with their points; a brush per category. "level4": every piece picked up
// through the one proxy, in a content named after a slot, inside that slot's pictures;
// the girl's eight slots. The face care fixture's dress grids need their scroll bars.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/circle_trigger.h"
#include "engine/physics/trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/stages/common/tool_checks.h"
#include "game/stages/styling/drag3.h"
#include "game/stages/styling/grid_scrollbar.h"
#include "game/stages/styling/styling_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// DecoGrid, makeupArray and brushesArray are all indexed by GridNumber, 0 to 5 in make-up, so the
// three must have the same length.
constexpr size_t kMakeUpGrids = 6;
// The same eight names as the table in slotSprites, compared letter for letter; a slot added or
// respelled there has to change here too.
constexpr const char* kSlots[] = {"cap", "dress", "earRing", "glasses", "mufler", "necklace", "shoes", "watch"};

// A prefix test: the text must start with "level3.", the handler and an opening bracket. The
// bracket keeps a handler from matching a longer name that begins the same way.
bool boundTo(const engine::Node& node, const std::string& handler) {
    auto* button = node.get<engine::Button>();
    if (!button) return false;
    for (const auto& h : button->handlers)
        if (h.text.rfind("level3." + handler + "(", 0) == 0) return true;
    return false;
}

// The index in `grids` of the grid that holds `node`, or -1.
int gridOf(const engine::Node& node, const std::vector<engine::NodeRef>& grids) {
    // The walk starts at the node itself, so a grid yields its own index. An unset entry matches
    // nothing, because n is not null inside the loop.
    for (const engine::Node* n = &node; n; n = n->parent())
        for (size_t k = 0; k < grids.size(); ++k)
            if (grids[k].get() == n) return int(k);
    return -1;
}

// Valid numbers run from 0 to length - 1: with eight pictures 7 passes and 8 is reported, and an
// empty array reports every number.
void checkIndex(engine::SceneReport& r, const engine::Node& node, int number, const char* array, size_t length) {
    if (number < 0 || size_t(number) >= length)
        r.fault(node, "number " + std::to_string(number) + " is outside " + array + " (length " +
                          std::to_string(length) + ")");
}

}  // namespace

void StylingStages::itemGridFields(engine::FieldVisitor& v) {
    const StylingPlan& p = stylingPlan;
    bool dressing = p.dressUp, makingUp = p.makeUp;
    fieldWhere(v, dressing, "CurrentGirl", CurrentGirl);
    v("decoNUmber", decoNUmber);
    v("decSprites1", decSprites1);
    v("decSprites2", decSprites2);
    v("decSprites3", decSprites3);
    v("decSprites4", decSprites4);
    v("decSprites5", decSprites5);
    v("decSprites6", decSprites6);
    v("decSprites7", decSprites7);
    v("decSprites8", decSprites8);
    fieldWhere(v, makingUp, "makeupArray", makeupArray);
    fieldWhere(v, makingUp, "brushesArray", brushesArray);
    // Both stay unset until makeUpClick arms a first category; tickBtnMPress tests them for null
    // for that reason.
    v.optional("brush", brush);
    v.optional("maskMakeUp", maskMakeUp);
    fieldWhere(v, makingUp, "lens", lens);
    v("ticksHeld", ticksHeld);
}

void StylingStages::itemGridCheck(engine::SceneReport& r) {
    const StylingPlan& p = stylingPlan;
    for (const engine::NodeRef& grid : DecoGrid) {
        if (!grid) continue;
        // dressGridCome relies on this same lookup and on the ScrollView below. The throw is
        // caught here so that one bad grid is reported and the remaining ones are still checked.
        try {
            gridScrollbar(*grid);
        } catch (const engine::SceneFault& e) {
            r.fault(*grid, e.what());
        }
        if (!grid->get<engine::ScrollView>()) r.fault(*grid, "an item grid must be a ScrollView");
    }
    if (p.makeUp) makeUpCheck(r);
    if (p.dressUp) dressUpCheck(r);
}

// One pass over all nodes recognises ticks, shades and lenses by the handler their button is bound
// to, not by name or place. The missing ticks can be reported only after that pass, and the
// categories are checked last.
void StylingStages::makeUpCheck(engine::SceneReport& r) {
    engine::World& w = world();
    if (DecoGrid.size() != kMakeUpGrids) r.fault(node(), "level3.DecoGrid must hold the six make-up grids");
    if (makeupArray.size() != kMakeUpGrids) r.fault(node(), "level3.makeupArray must hold six categories");
    if (brushesArray.size() != kMakeUpGrids) r.fault(node(), "level3.brushesArray must hold six brushes");
    std::vector<bool> ticked(DecoGrid.size(), false);
    // Position is the category number, in the same order as kShadeSprites in make_up.cpp; the
    // names beside it must keep that order as well.
    const std::vector<std::string>* shades[] = {&decSprites1, &decSprites2, &decSprites3, &decSprites4, &decSprites5};
    const char* shadeNames[] = {"decSprites1", "decSprites2", "decSprites3", "decSprites4", "decSprites5"};

    for (engine::Node* n : w.allNodes()) {
        int grid = gridOf(*n, DecoGrid);
        if (boundTo(*n, "tickBtnMPress") && grid >= 0) ticked[size_t(grid)] = true;
        bool shade = boundTo(*n, "makeUpClick"), lensButton = boundTo(*n, "LensApply");
        if (!shade && !lensButton) continue;
        auto number = parseDecimal(n->name());
        if (!number) {
            r.fault(*n, "a shade or lens is named by its number");
            continue;
        }
        if (lensButton) {
            checkIndex(r, *n, *number, "decSprites8", decSprites8.size());
            // LensApply shows child 0 of makeupArray at the index of the grid in view. The tests
            // run from bounds to null to child count, each guarding the next.
            if (grid < 0 || size_t(grid) >= makeupArray.size() || !makeupArray[size_t(grid)] ||
                makeupArray[size_t(grid)]->childCount() == 0)
                r.fault(*n, "a lens must sit in a grid whose makeupArray element has a child 0");
            continue;
        }
        for (engine::Node* sibling : n->parent()->children())
            if (!boundTo(*sibling, "makeUpClick")) r.fault(*sibling, "shade buttons must be the only children of their parent");
        if (n->childCount() == 0) {
            r.fault(*n, "a shade needs child 0 named by its category, with the icon");
            continue;
        }
        engine::Node& icon = n->child(0);
        if (!icon.get<engine::Image>()) r.fault(icon, "a shade's child 0 needs a UI Image (its icon)");
        auto category = parseDecimal(icon.name());
        // makeUpClick copies this name into GridNumber, which the tick then uses. An icon named 2
        // in grid 3 would make the tick slide grid 2 out and bring grid 3 again.
        if (!category || *category != grid) {
            r.fault(icon, "a shade's child 0 must be named by its grid's index");
            continue;
        }
        // Mirrors the choice in makeUpClick: shade 4 of category 2 needs decSprites3 to hold at
        // least five pictures, while category 5 picks its array by the "band" tag.
        if (*category < 5) checkIndex(r, *n, *number, shadeNames[*category], shades[*category]->size());
        else if (icon.tag() == "band") checkIndex(r, *n, *number, "decSprites7", decSprites7.size());
        else checkIndex(r, *n, *number, "decSprites6", decSprites6.size());
    }
    for (size_t k = 0; k < ticked.size(); ++k)
        if (!ticked[k] && DecoGrid[k]) r.fault(*DecoGrid[k], "this grid has no tick bound to level3.tickBtnMPress");

    for (const engine::NodeRef& ref : makeupArray) {
        engine::Node* category = ref.get();
        if (!category) continue;
        if (!category->get<engine::Sprite>()) r.fault(*category, "a make-up category needs its own Sprite (the applied look)");
        if (category->childCount() < 2) {
            r.fault(*category, "a make-up category needs child 0 (the preview) and child 1 (the points)");
            continue;
        }
        if (!category->child(0).get<engine::Sprite>()) r.fault(category->child(0), "the preview needs a Sprite");
        // brushRub finishes when MaskCounter reaches the number of children here, so a child the
        // brush cannot touch would still raise the total and could keep the category from being
        // applied.
        for (engine::Node* point : category->child(1).children())
            if (point->tag() != "mask" || !point->get<engine::CircleTrigger>() || !point->get<engine::Mask>())
                r.fault(*point, "a coverage point is tagged \"mask\" with a CircleTrigger and a Mask");
    }
    for (const engine::NodeRef& b : brushesArray) stage::checkTool(r, b, {"brushesArray", "brush", 0, "brushCollider"});
    stage::checkSprites(r, lens, "lens", false);
}

void StylingStages::dressUpCheck(engine::SceneReport& r) {
    engine::World& w = world();
    int proxies = 0;
    for (engine::Node* n : w.allNodes()) {
        auto* piece = n->get<Drag3>();
        if (!piece) continue;
        if (!piece->dragged) {
            proxies += n->tag() == "dummy";
            continue;
        }
        if (n->tag() != "tool") continue;
        // The parent's name is what setUpProxy gives the proxy. A piece with no parent gets an
        // empty result and is reported like one with an unknown slot.
        SlotPictures pictures = n->parent() ? slotSprites(n->parent()->name()) : SlotPictures{};
        if (!pictures.sprites) {
            r.fault(*n, "a piece must sit in a content named after its slot");
            continue;
        }
        // A name that is no number passes here without a word, because Drag3::checkScene reports
        // it.
        if (auto number = parseDecimal(n->name())) checkIndex(r, *n, *number, pictures.field, pictures.sprites->size());
    }
    if (proxies != 1) r.fault(node(), "level4 needs exactly one proxy (tagged \"dummy\", a Drag3 without dragged)");
    engine::Node* girl = CurrentGirl.get();
    if (!girl) return;
    for (const char* slot : kSlots) {
        engine::Node* found = nullptr;
        // The name alone does not settle it: the contents holding the pieces carry slot names too,
        // and the proxy takes one when an item is pressed. Hence a match must have no Drag3 and
        // must sit under the girl.
        for (engine::Node* n : w.allNodes())
            if (n->name() == slot && !n->get<Drag3>())
                for (const engine::Node* a = n; a; a = a->parent())
                    if (a == girl) found = n;
        // The trigger is what the proxy touches, and the Sprite is what ApplyDress switches on and
        // gives the picture.
        if (!found) r.fault(*girl, std::string("the girl needs her slot \"") + slot + "\"");
        else if (!found->get<engine::Trigger>() || !found->get<engine::Sprite>())
            r.fault(*found, "a slot needs a trigger and a Sprite");
    }
}

}  // namespace game

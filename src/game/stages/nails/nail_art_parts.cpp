// Nail art as the scene sees it: the fields of the design and polish stages, their
// routines by name, and what --check-scenes asks of their objects: each nail's shaping
// kit and polish layer, coverage points that act on their own layer only, the pieces and
// tools, and grids whose picture sets and bindings fit the design and polish roles.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "game/stages/common/tool_checks.h"
#include "game/stages/nails/nail_stages.h"
#include "game/ui/button_number.h"

namespace game {

void NailStages::artFields(engine::FieldVisitor& v, bool needed) {
    fieldWhere(v, needed, "brushNailSprite", brushNailSprite);
    fieldWhere(v, needed, "shapeP", shapeP);
    fieldWhere(v, needed, "shadowP", shadowP);
    fieldWhere(v, needed, "brushS", brushS);
    fieldWhere(v, needed, "filerS", filerS);
    fieldWhere(v, needed, "shadowSprite", shadowSprite);
    fieldWhere(v, needed, "mixtureSprite", mixtureSprite);
    // The chosen nail's kit and design, taken when a design is chosen.
    v.optional("NailF", NailF);
    v.optional("shapeS", shapeS);
    v.optional("misxtureS", misxtureS);
    v.optional("shadowS", shadowS);
    v.optional("maskMixS", maskMixS);
    v.optional("maskNailF", maskNailF);
    v("tempNailStyle", tempNailStyle);
}

void NailStages::artRoutines(engine::RoutineTable& t) {
    t.add("NailShapeWorking", [this] { return NailShapeWorking(); });
    t.add("shapePlaceOnNail", [this] { return shapePlaceOnNail(); });
    t.add("brushSBlink", [this] { return brushSBlink(); });
    t.add("shadowSCome", [this] { return shadowSCome(); });
    t.add("shadowPlaceOnNail", [this] { return shadowPlaceOnNail(); });
    t.add("filerSBlink", [this] { return filerSBlink(); });
    t.add("shapeDone", [this] { return shapeDone(); });
}

namespace {

// A layer drawn through masks, with the points that are meant to act on it.
struct MaskedLayer {
    engine::Node* layer;
    engine::Node* points;
};

bool isPoint(const engine::Node& n) { return n.tag() == "mask" && n.get<engine::Mask>(); }

void checkPoints(engine::SceneReport& r, engine::Node& points, const std::string& what) {
    if (points.childCount() == 0) r.fault(points, what + " has no coverage points: the stage can never complete");
    for (engine::Node* p : points.children()) {
        if (p->tag() != "mask") r.fault(*p, "a coverage point must be tagged \"mask\"");
        if (!p->get<engine::CircleTrigger>()) r.fault(*p, "a coverage point needs a CircleTrigger");
        if (!p->get<engine::Mask>()) r.fault(*p, "a coverage point needs a Mask");
    }
}

engine::Node* childOrFault(engine::SceneReport& r, engine::Node& n, size_t k, const std::string& what) {
    if (k < n.childCount()) return &n.child(k);
    r.fault(n, what + " needs a child " + std::to_string(k));
    return nullptr;
}

// A sprite drawn through masks: its own points must reach its sorting order, and no
// other point may, or touching one nail's layer would show through another's.
void checkBand(engine::SceneReport& r, const MaskedLayer& l, const std::vector<engine::Node*>& allPoints) {
    auto* sprite = l.layer->get<engine::Sprite>();
    if (!sprite) return;
    for (engine::Node* p : allPoints) {
        bool own = p->parent() == l.points;
        bool reaches = p->get<engine::Mask>()->appliesTo(sprite->sortingOrder);
        if (own && !reaches) r.fault(*p, "this point's Mask does not reach its layer " + l.layer->path());
        if (!own && reaches) r.fault(*p, "this point's Mask also acts on " + l.layer->path() + ", another layer's");
    }
}

void checkTarget(engine::SceneReport& r, engine::Node& target, const char* name) {
    if (target.name() != name)
        r.fault(target, std::string("must be named \"") + name + "\": its piece finds it by name");
    auto* sprite = target.get<engine::Sprite>();
    if (!sprite) r.fault(target, "needs a Sprite (shown when its piece lands)");
    else if (sprite->enabled()) r.fault(target, "its Sprite must start off: it shows when its piece lands");
    auto* box = target.get<engine::BoxTrigger>();
    if (!box) r.fault(target, "needs a BoxTrigger (its piece's target)");
    else if (box->enabled()) r.fault(target, "its BoxTrigger must start off: the piece's press switches it on");
}

// Child 6 of the nail: the form, "shapeS", the mixture and "shadowS". Adds its masked
// layers to `layers`.
void checkKit(engine::SceneReport& r, engine::Node& nail, std::vector<MaskedLayer>& layers) {
    engine::Node* kit = childOrFault(r, nail, 6, "a nail (its shaping kit)");
    if (!kit) return;
    if (kit->childCount() < 4) {
        r.fault(*kit, "a shaping kit needs four parts: the form, \"shapeS\", the mixture and \"shadowS\"");
        return;
    }
    for (size_t k : {size_t(0), size_t(2)}) {
        engine::Node& layer = kit->child(k);
        std::string what = k == 0 ? "the nail form" : "the mixture";
        if (!layer.get<engine::Sprite>()) r.fault(layer, what + " needs a Sprite");
        else if (layer.get<engine::Sprite>()->mask != engine::MaskMode::None)
            r.fault(layer, what + " starts drawn whole (mask mode none): its stage switches the mode");
        if (layer.active()) r.fault(layer, what + " must start inactive: its stage shows it");
        if (engine::Node* points = childOrFault(r, layer, 0, what + " (its coverage points)")) {
            checkPoints(r, *points, what);
            layers.push_back({&layer, points});
        }
    }
    checkTarget(r, kit->child(1), "shapeS");
    checkTarget(r, kit->child(3), "shadowS");
}

// Child 2 of the nail: the finished polish, the reveal on child 0, the points on child 1.
// The board's own check reports a nail or a polish layer short of children.
void checkPolishLayer(engine::SceneReport& r, engine::Node& nail, std::vector<MaskedLayer>& layers) {
    if (nail.childCount() < 3 || nail.child(2).childCount() < 2) return;
    engine::Node& polish = nail.child(2);
    engine::Node* reveal = &polish.child(0);
    engine::Node* points = &polish.child(1);
    auto* sprite = reveal->get<engine::Sprite>();
    if (!sprite || sprite->mask != engine::MaskMode::VisibleInside)
        r.fault(*reveal, "the polish reveal needs a Sprite drawn inside masks");
    checkPoints(r, *points, "the polish layer");
    layers.push_back({reveal, points});
}

// Every item of the grid's content is bound to `handler` (its role in the board).
void checkBindings(engine::SceneReport& r, engine::Node& items, int g, const std::string& handler) {
    for (engine::Node* item : items.children()) {
        auto* button = item->get<engine::Button>();
        bool bound = false;
        if (button)
            for (const engine::Button::Handler& h : button->handlers) bound = bound || h.text.rfind(handler, 0) == 0;
        if (!bound) r.fault(*item, "an item of grid " + std::to_string(g) + " must be bound to " + handler);
    }
}

}  // namespace

void NailStages::checkArtGrids(engine::SceneReport& r) {
    // The board's own check reports a missing or malformed panel; here only whole ones count.
    auto items = [&](int g) -> engine::Node* {
        engine::Node* panel = g < int(decGrids.size()) ? decGrids[size_t(g)].get() : nullptr;
        if (!panel || panel->childCount() < 1 || panel->child(0).childCount() < 1) return nullptr;
        return &panel->child(0).child(0);
    };
    for (int g = 0; g <= 5; ++g)
        if (engine::Node* list = items(g))
            checkBindings(r, *list, g, g == 1 || g == 5 ? "level3.nailColorClick" : "level3.decApply");

    if (engine::Node* designs = items(0))
        for (engine::Node* item : designs->children()) {
            std::optional<int> d = parseDecimal(item->name());
            if (d && (*d >= int(shadowSprite.size()) || *d >= int(mixtureSprite.size())))
                r.fault(*item, "design " + item->name() + " has no picture in level3.shadowSprite or mixtureSprite");
        }
    engine::Node* polish = items(1);
    engine::Node* glitter = items(5);
    if (polish && glitter && polish->childCount() != glitter->childCount())
        r.fault(*glitter, "grids 1 and 5 must hold as many colours: a design re-skins grid 5 over grid 1's items");
    auto count = [](engine::Node* list) { return list ? list->childCount() : 0; };
    auto needLength = [&](const std::vector<std::string>& set, const std::string& name, size_t items) {
        if (set.size() < items)
            r.fault(node(), "level3." + name + " is shorter than its grid (" + std::to_string(items) + " items)");
    };
    for (int n = 1; n <= 6; ++n) {
        needLength(nailColorSet(n), "nailColor" + std::to_string(n), count(polish));
        needLength(nailColorSet(n + 6), "nailColor" + std::to_string(n + 6), std::max(count(polish), count(glitter)));
        needLength(nailTextureSet(n), "nailTexture" + std::to_string(n), count(items(2)));
    }
}

void NailStages::artCheck(engine::SceneReport& r) {
    using stage::checkTool;
    checkTool(r, brushNail, {.field = "brushNail", .name = "brushNail", .contactName = "nailCollider"});
    checkTool(r, shapeP, {.field = "shapeP", .name = "shapeP"});
    checkTool(r, shadowP, {.field = "shadowP", .name = "shadowP"});
    checkTool(r, brushS, {.field = "brushS", .name = "brushS", .contactName = "brushSCollider"});
    checkTool(r, filerS, {.field = "filerS", .name = "filerS", .contactName = "filerSCollider"});
    stage::checkSprites(r, brushNail, "brushNail", false);
    stage::checkSprites(r, shapeP, "shapeP", false);
    stage::checkSprites(r, shadowP, "shadowP", false);
    if (brushNailSprite.size() < 2)
        r.fault(node(), "level3.brushNailSprite needs two pictures: grid 1's brush and grid 5's");

    std::vector<MaskedLayer> layers;
    for (const engine::NodeRef& ref : nails) {
        engine::Node* nail = ref.get();
        if (!nail) continue;
        checkPolishLayer(r, *nail, layers);
        checkKit(r, *nail, layers);
    }
    std::vector<engine::Node*> allPoints;
    for (engine::Node* n : world().allNodes())
        if (isPoint(*n)) allPoints.push_back(n);
    for (const MaskedLayer& l : layers) checkBand(r, l, allPoints);

    checkArtGrids(r);
}

}  // namespace game

// What the nail stages need of their scene, found before a player does: the nails and
// their layers, the marker sets, one close-up per nail, the two tools in their trays,
// and a board whose tabs and items are bound and named by number, each panel with its
// scroll bar and enough thumbnails for its items.
#include <string>

#include "engine/core/world.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/level/drag_tool.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/common/tool_checks.h"
#include "game/stages/nails/nail_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// Markers are looked up by the names "0" to "4", and the close-up lists must hold exactly this
// many entries.
constexpr size_t kNails = 5;

// Faults are gathered rather than stopping at the first, except that a nail short of children ends
// the check early, because the steps after it index children 0 to 5 directly. Child 6, the shaping
// kit, is left to checkKit.
void checkNail(engine::SceneReport& r, engine::Node& nail) {
    if (!nail.get<engine::Sprite>()) r.fault(nail, "a nail needs a Sprite (its base)");
    auto* box = nail.get<engine::BoxTrigger>();
    if (!box) r.fault(nail, "a nail needs a BoxTrigger (the tools' target)");
    if (nail.tag() != "Respawn") r.fault(nail, "a nail must be tagged \"Respawn\"");
    if (nail.childCount() < 6) {
        r.fault(nail, "a nail needs children 0 to 5 (tip, cut edge, polish, three sticker layers)");
        return;
    }
    // Indexed by child number: roles[1] names child 1, the cut edge that filerRub fades.
    const char* roles[] = {"tip", "cut edge", "polish layer", "sticker layer", "sticker layer", "sticker layer"};
    for (size_t k = 0; k < 6; ++k)
        if (!nail.child(k).get<engine::Sprite>()) r.fault(nail.child(k), std::string("the nail's ") + roles[k] + " needs a Sprite");
    // checkPolishLayer passes over a polish layer with fewer than two children without a word, so
    // the shortage has to be reported here.
    engine::Node& polish = nail.child(2);
    if (polish.childCount() < 2) r.fault(polish, "the polish layer needs child 0 (its reveal) and child 1 (its points)");
}

// Markers are found by name, so their order within the set does not matter. The name matters
// because markedNail turns a marker's number into the index of its nail and close-up. An unset
// field returns without a fault from here.
void checkMarkers(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, const char* tag) {
    engine::Node* set = ref.get();
    if (!set) return;
    for (size_t i = 0; i < kNails; ++i) {
        engine::Node* marker = set->findChild(std::to_string(i));
        if (!marker) {
            r.fault(*set, std::string("level3.") + field + " needs a marker named \"" + std::to_string(i) + "\"");
            // Nothing more can be asked of a missing marker, but the remaining numbers are still
            // checked.
            continue;
        }
        if (marker->tag() != tag) r.fault(*marker, std::string("a marker of level3.") + field + " must be tagged \"" + tag + "\"");
        if (!marker->get<level3DragTool>()) r.fault(*marker, "a marker needs a level3DragTool (its press picks the nail)");
        // Either trigger shape will do; the fault is raised only when both are absent.
        if (!marker->get<engine::CircleTrigger>() && !marker->get<engine::BoxTrigger>())
            r.fault(*marker, "a marker needs a trigger to be pressed");
        if (!marker->get<ScaleHelper2>()) r.fault(*marker, "a marker needs a ScaleHelper2 (it pulses to be tapped)");
    }
}

// The length must match exactly, neither shorter nor longer. With four entries, indices 0 to 3
// exist and a tap on marker 4 would find no close-up value.
template <class T>
void checkLength(engine::SceneReport& r, engine::Node& at, const std::vector<T>& list, const char* field) {
    if (list.size() != kNails)
        r.fault(at, std::string("level3.") + field + " needs one entry per nail (" + std::to_string(kNails) + ")");
}

// Each panel: child 0 the viewport holding the content, child 1 its scroll bar.
void checkPanels(engine::SceneReport& r, const std::vector<engine::NodeRef>& panels) {
    for (const engine::NodeRef& ref : panels) {
        engine::Node* panel = ref.get();
        if (!panel) continue;
        // The count is tested first, so child 1 is never asked for on a panel that lacks it.
        // decgridIn1 requires this Scrollbar each time a tab opens its panel.
        if (panel->childCount() < 2 || !panel->child(1).get<engine::Scrollbar>())
            r.fault(*panel, "a grid panel needs a Scrollbar on child 1");
        // checkArtGrids silently skips a panel without this content, relying on the fault raised
        // here.
        if (panel->childCount() < 1 || panel->child(0).childCount() < 1)
            r.fault(*panel, "a grid panel needs its viewport (child 0) holding its content (child 0)");
    }
}


}  // namespace

// The plan decides how much is asked. With neither nail care nor a board, nothing is checked; with
// a board alone, only the tabs and panels are; with nail care, everything below is checked too,
// whether or not the board flag is set.
void NailStages::partCheck(engine::SceneReport& r) {
    bool care = nailPlan.nailCare;
    if (!care && !nailPlan.board) return;
    checkButtonNames(world(), r, "level3.decgridIn1");
    checkPanels(r, decGrids);
    if (engine::Node* bar = gridBtns.get(); bar && bar->childCount() == 0) r.fault(*bar, "level3.gridBtns has no tabs");
    if (!care) return;

    checkButtonNames(world(), r, "level3.decApply");
    // A wrong count does not end the check: the nails that are present are still examined one by
    // one, and empty references are skipped.
    if (nails.size() != kNails) r.fault(node(), "level3.nails needs five nails");
    for (const engine::NodeRef& ref : nails)
        if (engine::Node* nail = ref.get()) checkNail(r, *nail);
    checkLength(r, node(), handPos, "handPos");
    checkLength(r, node(), handScale, "handScale");
    checkLength(r, node(), handRot, "handRot");
    // Each set has its own tag, so a marker copied from one set to another must be retagged even
    // if its number stays the same.
    checkMarkers(r, circlesN, "circlesN", "circle0");
    checkMarkers(r, circlesN2, "circlesN2", "circle1");
    checkMarkers(r, circlesN3, "circlesN3", "circle2");
    stage::checkTool(r, nailCutter, {"nailCutter", "nailCutter", 0, "cutterCollider", {}, {}});
    stage::checkTool(r, nailFiler, {"nailFiler", "nailFiler", 0, "filerCollider", {1}, {}});
    // circleAppear2 slides child 1 of this group away after the fifth filed nail, so it must exist
    // by then.
    if (engine::Node* trays = group2.get(); trays && trays->childCount() < 2)
        r.fault(*trays, "level3.group2 needs child 0 (the cutter tray) and child 1 (the filer tray)");
    // Extra grids are accepted. checkArtGrids reads indices 0 to 5 and treats a missing one as
    // empty, so a short list is reported only here.
    if (decGrids.size() < 6) r.fault(node(), "level3.decGrids needs the six grids of the nail board");
    if (engine::Node* tick = tickBtn1.get(); tick && !tick->get<engine::Button>())
        r.fault(*tick, "level3.tickBtn1 needs a Button");
    artCheck(r);
}

}  // namespace game

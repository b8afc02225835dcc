// The hair spa's later stages as the scene sees them: the fields of the dryer,
// scissors, comb, oil, steamer and styling-opening stages, and what --check-scenes asks
// of their objects. Both hair spas dry, oil and open the styling table; one steams, the
// other cuts and combs (the scene's profile says which).
#include <string>

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "game/motion/rotate_helper.h"
#include "game/stages/common/tool_checks.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

// The flags are read from `spaPlan` at the moment of the visit, so the plan must be settled before
// the fields are visited.
void SpaStages::hairCareFields(engine::FieldVisitor& v) {
    const SpaPlan& p = spaPlan;
    bool hair = p.hairSpa;
    bool steams = p.hasSteamer;
    bool cuts = p.cutsHair;
    fieldWhere(v, hair, "dryer", dryer);
    fieldWhere(v, cuts, "scissor", scissor);
    fieldWhere(v, cuts, "comb", comb);
    fieldWhere(v, cuts, "hairCut", hairCut);
    fieldWhere(v, hair, "hairDryer", hairDryer);
    fieldWhere(v, cuts, "hairComb", hairComb);
    fieldWhere(v, cuts, "hairParticle", hairParticle);
    fieldWhere(v, hair, "dryerSound", dryerSound);
    fieldWhere(v, cuts, "scissorSound", scissorSound);
    fieldWhere(v, hair, "oil", oil);
    fieldWhere(v, hair, "oilLayer", oilLayer);
    fieldWhere(v, hair, "oilDrops", oilDrops);
    fieldWhere(v, cuts, "damageHair", damageHair);
    fieldWhere(v, steams, "steamer", steamer);
    fieldWhere(v, steams, "steamerSound", steamerSound);
    fieldWhere(v, steams, "steamerParticle", steamerParticle);
    fieldWhere(v, hair, "bgSpa", bgSpa);
    fieldWhere(v, hair, "hairSpa", hairSpa);
    // No stage starts the style-grid opening; a scene that does sets it and `pos`.
    v.optional("styleGrid", styleGrid);
}

namespace {

// An unset entry is passed over; one without a RotateHelper is a fault, because setHairDryer
// requires that component on each entry whenever it shows, hides, spins or stills the air.
void checkSpinners(engine::SceneReport& r, const std::vector<engine::NodeRef>& spinners) {
    for (const engine::NodeRef& ref : spinners)
        if (engine::Node* n = ref.get(); n && !n->get<RotateHelper>())
            r.fault(*n, "level3.hairDryer elements need a RotateHelper (they spin while the dryer blows)");
}

void checkEach(engine::SceneReport& r, const std::vector<engine::NodeRef>& sprites, const char* field) {
    for (const engine::NodeRef& ref : sprites) stage::checkSprites(r, ref, field, false);
}

}  // namespace

// Asks for what the stages reach by child index or by component, so an index changed in a stage
// must change here too. Without `hairSpa` nothing is asked.
void SpaStages::hairCareCheck(engine::SceneReport& r) {
    const SpaPlan& p = spaPlan;
    if (!p.hairSpa) return;
    using stage::checkPressable;
    using stage::checkTool;
    using stage::needChildren;
    checkTool(r, dryer, {.field = "dryer", .name = "dryer", .particleChildren = {0}});
    checkSpinners(r, hairDryer);
    // oilRub plays the particles of child 0 and the animation of child 1, and quietOil stops both
    // by the same indices.
    checkTool(r, oil, {.field = "oil", .name = "oil", .particleChildren = {0}, .animationChildren = {1}});
    // The massage presses the layer itself: handIndiOil requires a BoxTrigger and a level3DragTool
    // on it, and oilRubWithHand drives its opacity.
    checkPressable(r, oilLayer, "oilLayer", "oilLayer");
    stage::checkSprites(r, oilLayer, "oilLayer", false);
    stage::checkSprites(r, oilDrops, "oilDrops", true);
    stage::checkSprites(r, lowerStyle, "lowerStyle", false);
    // hairStyleWorkingCome slides in child 0 of `table` and turns on children 0 and 1 of `tableF`,
    // hence the counts 1 and 2.
    needChildren(r, table, "table", 1, "child 0 is the styling table's first page");
    needChildren(r, tableF, "tableF", 2, "children 0 and 1 are the page arrows");
    if (p.hasSteamer) checkPressable(r, steamer, "steamer", "steamer");
    if (p.cutsHair) {
        // Child 1 is the blade, whose RotateHelper snipBlade and restBlade switch; scissorRub
        // plays the particles of child 0.
        checkTool(r, scissor, {.field = "scissor", .name = "scissor", .particleChildren = {0}, .spinChildren = {1}});
        checkTool(r, comb, {.field = "comb", .name = "comb"});
        stage::checkName(r, hairCut, "hairCut", "hairCut");
        // Checked with both flags because scissorRub fades hairCut itself and its children by the
        // same amount.
        stage::checkSprites(r, hairCut, "hairCut", false);
        stage::checkSprites(r, hairCut, "hairCut", true);
        if (engine::Node* cut = hairCut.get(); cut && !cut->get<engine::BoxTrigger>())
            r.fault(*cut, "level3.hairCut needs a BoxTrigger (the scissors' target)");
        checkEach(r, hairComb, "hairComb");
        stage::checkSprites(r, damageHair, "damageHair", false);
    }
}

}  // namespace game

// The hair spa's later stages as the scene sees them: the fields of the dryer,
// scissors, comb, oil, steamer and styling-opening stages, and what --check-scenes asks
// of their objects. "level1" dries, oils and steams; "level2" dries, cuts, combs and
// oils; both open the styling table.
#include <string>

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "game/level/drag_tool.h"
#include "game/motion/rotate_helper.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"
#include "game/stages/spa/stage_checks.h"

namespace game {

void SpaStages::hairCareFields(engine::FieldVisitor& v) {
    const std::string& scene = world().activeScene();
    bool hair = spa::inHairSpa(*this);
    bool steams = scene == "level1";
    bool cuts = scene == "level2";
    fieldWhere(v, hair, "dryer", dryer);
    fieldWhere(v, cuts, "scissor", scissor);
    fieldWhere(v, cuts, "comb", comb);
    fieldWhere(v, cuts, "hairCut", hairCut);
    fieldWhere(v, hair, "hairDryer", hairDryer);
    fieldWhere(v, cuts, "hairComb", hairComb);
    fieldWhere(v, cuts, "hairParticle", hairParticle);
    fieldWhere(v, hair, "dryerSound", dryerSound);
    fieldWhere(v, cuts, "scissorSound", scissorSound);
    fieldWhere(v, cuts, "combSound", combSound);
    fieldWhere(v, hair, "oil", oil);
    fieldWhere(v, hair, "oilLayer", oilLayer);
    fieldWhere(v, hair, "oilDrops", oilDrops);
    fieldWhere(v, cuts, "damageHair", damageHair);
    fieldWhere(v, steams, "steamer", steamer);
    fieldWhere(v, steams, "steamerSound", steamerSound);
    fieldWhere(v, steams, "steamerParticle", steamerParticle);
    fieldWhere(v, hair, "bgSpa", bgSpa);
    fieldWhere(v, hair, "hairSpa", hairSpa);
    fieldWhere(v, hair, "tableF", tableF);
    fieldWhere(v, hair, "lowerStyle", lowerStyle);
    // No stage starts the style-grid opening; a scene that does sets these two.
    v.optional("styleGrid", styleGrid);
    v.optional("pos", pos);
}

namespace {

void needChildren(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, size_t count,
                  const char* why) {
    engine::Node* n = ref.get();
    if (n && n->childCount() < count)
        r.fault(*n, std::string("level3.") + field + " needs " + std::to_string(count) + " children (" + why + ")");
}

void checkSpinners(engine::SceneReport& r, const std::vector<engine::NodeRef>& spinners) {
    for (const engine::NodeRef& ref : spinners)
        if (engine::Node* n = ref.get(); n && !n->get<RotateHelper>())
            r.fault(*n, "level3.hairDryer elements need a RotateHelper (they spin while the dryer blows)");
}

void checkEach(engine::SceneReport& r, const std::vector<engine::NodeRef>& sprites, const char* field) {
    for (const engine::NodeRef& ref : sprites) spa::checkSprites(r, ref, field, false);
}

// A pressable object that is not a tray tool: named as the tables expect, with its
// grab area and the tool component, and no pulse of its own to need.
void checkPressable(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, const char* name) {
    engine::Node* n = ref.get();
    if (!n) return;
    spa::checkName(r, ref, field, name);
    if (!n->get<engine::BoxTrigger>())
        r.fault(*n, std::string("level3.") + field + " needs a BoxTrigger (pressed by the player)");
    if (!n->get<level3DragTool>()) r.fault(*n, std::string("level3.") + field + " needs a level3DragTool");
}

}  // namespace

void SpaStages::hairCareCheck(engine::SceneReport& r) {
    if (!spa::inHairSpa(*this)) return;
    using spa::checkTool;
    checkTool(r, dryer, {.field = "dryer", .name = "dryer", .particleChildren = {0}});
    checkSpinners(r, hairDryer);
    checkTool(r, oil, {.field = "oil", .name = "oil", .particleChildren = {0}, .animationChildren = {1}});
    checkPressable(r, oilLayer, "oilLayer", "oilLayer");
    spa::checkSprites(r, oilLayer, "oilLayer", false);
    spa::checkSprites(r, oilDrops, "oilDrops", true);
    spa::checkSprites(r, lowerStyle, "lowerStyle", false);
    needChildren(r, table, "table", 1, "child 0 is the styling table's first page");
    needChildren(r, tableF, "tableF", 2, "children 0 and 1 are the page arrows");
    if (world().activeScene() == "level1") {
        checkPressable(r, steamer, "steamer", "steamer");
    } else {
        checkTool(r, scissor, {.field = "scissor", .name = "scissor", .particleChildren = {0}, .spinChildren = {1}});
        checkTool(r, comb, {.field = "comb", .name = "comb"});
        spa::checkName(r, hairCut, "hairCut", "hairCut");
        spa::checkSprites(r, hairCut, "hairCut", false);
        spa::checkSprites(r, hairCut, "hairCut", true);
        if (engine::Node* cut = hairCut.get(); cut && !cut->get<engine::BoxTrigger>())
            r.fault(*cut, "level3.hairCut needs a BoxTrigger (the scissors' target)");
        checkEach(r, hairComb, "hairComb");
        spa::checkSprites(r, damageHair, "damageHair", false);
    }
}

}  // namespace game

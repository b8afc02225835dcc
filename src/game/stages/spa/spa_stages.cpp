/*
 * Connects the spa's stages to the level controller: it binds their nodes and sounds to named
 * fields, registers their routines by name, advances the steamer's bar and checks the scene's
 * structure. The builder must fill in spaPlan before the fields are visited or the checks run,
 * since both choose by its flags. Stages then hand on to one another by the registered names,
 * while the frame step and the steamer's routines work together through isSteamerWorking and the
 * shared bar.
 */
#include "game/stages/spa/spa_stages.h"

#include <string>

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/physics/box_trigger.h"
#include "engine/physics/circle_trigger.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "game/stages/common/tool_checks.h"

namespace game {

void SpaStages::partFields(engine::FieldVisitor& v) {
    // The hair spa opens with the shampoo (and keeps the dormant sponge beside it), the
    // hand spa with the soap on the table; both share the rest of the washing set.
    const SpaPlan& p = spaPlan;
    // The three flags are independent here: neither hairSpa nor handSpa implies washing. A builder
    // has to set washing too, or the shower, foam brush and towel fields are not asked for and
    // partCheck returns early.
    bool hair = p.hairSpa;
    bool hands = p.handSpa;
    bool washing = p.washing;
    v.optional("maskFoam", maskFoam);
    fieldWhere(v, hair, "shampoo", shampoo);
    fieldWhere(v, hands, "soap", soap);
    fieldWhere(v, hair, "sponge", sponge);
    fieldWhere(v, washing, "brushM", brushM);
    fieldWhere(v, washing, "shower2", shower2);
    fieldWhere(v, washing, "towel", towel);
    fieldWhere(v, hair, "shampooDrops", shampooDrops);
    fieldWhere(v, hair, "dust", dust);
    fieldWhere(v, hair, "dropSound", dropSound);
    fieldWhere(v, washing, "showerSound", showerSound);
    v("isMaskTurn", isMaskTurn);
    v("isSteamerWorking", isSteamerWorking);
    hairCareFields(v);
    faceCareFields(v);
}

// The steamer fills the bar while it is held; the first frame above the mark completes
// it, and steamerDone clears the flag so it starts once.
void SpaStages::partUpdate() {
    // From an empty bar, 0.97 at 0.002 a frame takes about 485 frames of holding, some 8 seconds
    // at 60 frames a second. The bar is shared with other stages, so a value above the mark starts
    // nothing unless the steamer is being held.
    if (statusSlider->value() > kSteamerDone) {
        if (isSteamerWorking) startStage("steamerDone");
    } else if (isSteamerWorking) {
        statusSlider->node().setActive(true);
        statusSlider->setValue(statusSlider->value() + kSteamerStep);
    }
}

// These strings must match the names given to startStage, such as "hairStyleWorkingCome" in
// steamerDone, and those kept in SpaPlan. The lambdas capture this, so the table must not be used
// after the level object is gone.
void SpaStages::partRoutines(engine::RoutineTable& t) {
    t.add("groupCome1", [this] { return groupCome1(); });
    t.add("shampooBlink", [this] { return shampooBlink(); });
    t.add("soapBlink", [this] { return soapBlink(); });
    t.add("spongeBlink", [this] { return spongeBlink(); });
    t.add("brushMBlink", [this] { return brushMBlink(); });
    t.add("showerBlink2", [this] { return showerBlink2(); });
    t.add("towelBlink", [this] { return towelBlink(); });
    t.add("dryerBlink", [this] { return dryerBlink(); });
    t.add("scissorBlink", [this] { return scissorBlink(); });
    t.add("combBlink", [this] { return combBlink(); });
    faceCareRoutines(t);
    t.add("oilBlink", [this] { return oilBlink(); });
    t.add("handIndiOil", [this] { return handIndiOil(); });
    t.add("steamerIndi", [this] { return steamerIndi(); });
    t.add("steamerDone", [this] { return steamerDone(); });
    t.add("hairStyleWorkingCome", [this] { return hairStyleWorkingCome(); });
    t.add("styleGridCome", [this] { return styleGridCome(); });
}

namespace {

void checkFoamLayer(engine::SceneReport& r, const engine::NodeRef& ref, const char* field) {
    engine::Node* layer = ref.get();
    // An unset layer is passed over without a report.
    if (!layer) return;
    std::string what = std::string("level3.") + field;
    if (layer->childCount() < 2) {
        r.fault(*layer, what + " needs child 0 (the foam picture) and child 1 (the coverage points)");
        // Stops here because the checks below reach for child 0 and child 1.
        return;
    }
    if (!layer->child(0).get<engine::Sprite>()) r.fault(layer->child(0), what + " picture needs a Sprite");
    engine::Node& points = layer->child(1);
    if (points.childCount() == 0) r.fault(points, what + " has no coverage points: the stage can never complete");
    for (engine::Node* p : points.children()) {
        // The contact rows find points by this tag, so an untagged one would never reach its
        // stage's handler.
        if (p->tag() != "mask") r.fault(*p, "a coverage point must be tagged \"mask\"");
        if (!p->get<engine::CircleTrigger>()) r.fault(*p, "a coverage point needs a CircleTrigger");
        if (!p->get<engine::Mask>()) r.fault(*p, "a coverage point needs a Mask");
    }
}

}  // namespace

void SpaStages::partCheck(engine::SceneReport& r) {
    // Runs before the early return, so face care is checked even when the plan has no washing.
    faceCareCheck(r);
    if (!spaPlan.washing) return;

    using stage::checkTool;
    // The child numbers must agree with spa_rows.cpp: the shampoo's collider is child 1 there as
    // childOf<1>, and quietShampoo stops children 0 and 2. The towel has no collider name because
    // it touches the head itself.
    checkTool(r, shampoo, {"shampoo", "shampoo", 1, "shampooCollider", {0}, {2}});
    checkTool(r, soap, {"soap", "soap", 0, "soapCollider", {}, {}});
    checkTool(r, sponge, {"sponge", "sponge", 0, "spongeCollider", {}, {}});
    checkTool(r, brushM, {"brushM", "brushM", 0, "brushMCollider", {1}, {}});
    checkTool(r, shower2, {"shower2", "shower2", 0, "showerCollider2", {1}, {}});
    checkTool(r, towel, {"towel", "towel", 0, nullptr, {}, {}});
    if (engine::Node* t = towel.get()) {
        if (!t->get<engine::Sprite>()) r.fault(*t, "level3.towel needs a Sprite (the folded towel)");
        if (t->childCount() == 0 || !t->child(0).get<engine::Sprite>())
            r.fault(*t, "level3.towel needs child 0 with a Sprite (the towel in use)");
    }
    if (engine::Node* head = headCollider.get()) {
        if (head->name() != "headCollider") r.fault(*head, "level3.headCollider must be named \"headCollider\"");
        if (!head->get<engine::BoxTrigger>()) r.fault(*head, "level3.headCollider needs a BoxTrigger");
    }
    checkFoamLayer(r, foam, "foam");
    checkFoamLayer(r, foam2, "foam2");
    stage::checkSprites(r, waterDrops, "waterDrops", false);
    stage::checkSprites(r, shampooDrops, "shampooDrops", true);
    stage::checkSprites(r, dust, "dust", true);
    hairCareCheck(r);
}

}  // namespace game

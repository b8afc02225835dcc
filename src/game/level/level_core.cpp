/*
 * Opens a level, answers presses with the finger effect, and keeps the record of which stage steps
 * have run. startStage marks a step and then starts the routine of the same name; the mark goes to
 * a watcher if there is one, otherwise into a short backlog that watchStages later hands over. The
 * core's field list, routine table and scene check are protected helpers for the derived
 * controller to call.
 */
#include "game/level/level_core.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/input/input.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/ui/pointer_router.h"
#include "game/ads/AdController.h"
#include "game/level/effects.h"

namespace game {

// A new level scene's controller replaces the last one before its own first frame.
void LevelCore::onCreate() { world().instances().add<LevelCore>(*this, engine::Instances::Keep::Latest); }

void LevelCore::onStart() {
    statusSlider->node().setActive(false);
    statusSlider->setValue(0);
    fillValue = 0;
    if (AdController* ads = AdController::Instance(world())) ads->ShowInterstitialAd();
    // Started directly rather than through startStage, so this call marks no stage step.
    startRoutine(adLoad(), "adLoad");
}

void LevelCore::onUpdate() {
    if (!world().input().pointerWentDown()) return;
    engine::Vec3 p = world().pointer().worldPointer();
    // The point is stored before the cosmetic step, so it is right even when the effect faults; z
    // is 0 whatever the pointer gives.
    point = {p.x, p.y, 0};
    cosmetic(*this, "FingerEffect", [this] {
        FingerEffect->node().setPosition(point);
        FingerEffect->play();
    });
}

void LevelCore::startStage(const std::string& name) {
    // Marked before the start, so steps the routine marks itself come after its own name. A name
    // that starts no routine is marked all the same.
    stageStep(name);
    startRoutine(name);
}

void LevelCore::stageStep(std::string_view name) {
    // Enough for the opening's steps; a level nobody watches keeps only the newest.
    constexpr size_t kKept = 64;
    // Compares with the last step only: a, a, b, a is recorded as a, b, a.
    if (name == lastStageStep_) return;
    lastStageStep_ = name;
    if (stageWatch_) {
        stageWatch_(lastStageStep_);
        return;
    }
    // At 64 kept steps the oldest goes first, so the 65th pushes out the first.
    if (stageSteps_.size() >= kKept) stageSteps_.erase(stageSteps_.begin());
    stageSteps_.emplace_back(name);
}

void LevelCore::watchStages(StageWatch watch) {
    // An empty watch ends the watching, and later steps collect in the backlog again. A real one
    // gets the backlog in order, which is then cleared, so a second watcher does not see those
    // steps.
    stageWatch_ = std::move(watch);
    if (!stageWatch_) return;
    for (const std::string& step : stageSteps_) stageWatch_(step);
    stageSteps_.clear();
}

void LevelCore::IncreaseSize2(engine::Node& obj, engine::Node& parent) { enlargeChosen(obj, parent, tempSize2); }

// Tells the chosen button by its scale, not its identity: a scale equal to memory means it is the
// one enlarged last. With all buttons at 1.0, choosing A makes it 1.1 and memory 1.1; choosing B,
// still 1.0, sets every child of parent to 1.0, A included, and then B to 1.1. The buttons of a
// group must therefore share one resting size.
void LevelCore::enlargeChosen(engine::Node& obj, engine::Node& parent, engine::Vec3& memory) {
    engine::Vec3 d = obj.localScale() - memory;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
    for (engine::Node* sibling : parent.children()) sibling->setLocalScale(obj.localScale());
    obj.setLocalScale(obj.localScale() + engine::Vec3{0.1f, 0.1f, 0.1f});
    memory = obj.localScale();
}

void LevelCore::coreFields(engine::FieldVisitor& v) {
    const LevelPlan& p = levelPlan;
    v("point", point);
    v("FingerEffect", FingerEffect);
    v("statusSlider", statusSlider);
    v("fillValue", fillValue);
    v("explosion", explosion);
    v("completion", completion);
    v("rubSound", rubSound);
    v("clickSound", clickSound);
    v("rays", rays);
    v("handIndi", handIndi);
    v("headCollider", headCollider);
    v("eyeBlink2", eyeBlink2);
    v("MaskCounter", MaskCounter);
    v("cl", cl);
    // The string given to needs must match the name the plan uses, as it decides whether an unset
    // field is allowed. The plan must be filled in before the fields are listed.
    fieldWhere(v, p.needs("DecoGrid"), "DecoGrid", DecoGrid);
    v.optional("sb", sb);
    v("levelUp", levelUp);
    v("levelUpSound", levelUpSound);
    v("levelUpParticle", levelUpParticle);
    fieldWhere(v, p.needs("group1"), "group1", group1);
    fieldWhere(v, p.needs("hand"), "hand", hand);
    fieldWhere(v, p.needs("table"), "table", table);
    fieldWhere(v, p.needs("tableF"), "tableF", tableF);
    fieldWhere(v, p.needs("lowerStyle"), "lowerStyle", lowerStyle);
    fieldWhere(v, p.needs("foam"), "foam", foam);
    fieldWhere(v, p.needs("foam2"), "foam2", foam2);
    fieldWhere(v, p.needs("waterDrops"), "waterDrops", waterDrops);
    fieldWhere(v, p.needs("pos"), "pos", pos);
    fieldWhere(v, p.needs("gridPos2"), "gridPos2", gridPos2);
    fieldWhere(v, p.needs("circle2"), "circle2", circle2);
    fieldWhere(v, p.needs("bubbles"), "bubbles", bubbles);
    fieldWhere(v, p.needs("makeupParticle"), "makeupParticle", makeupParticle);
    fieldWhere(v, p.needs("clickEffect"), "clickEffect", clickEffect);
    v.optional("applyEffect", applyEffect);
    fieldWhere(v, p.needs("combSound"), "combSound", combSound);
    fieldWhere(v, p.needs("CurrentGrid"), "CurrentGrid", CurrentGrid);
    v("current", current);
    v("GridNumber", GridNumber);
    v("tempSize2", tempSize2);
}

void LevelCore::coreRoutines(engine::RoutineTable& t) {
    // Each entry makes a new routine when called and captures this, so the table must not be used
    // after the controller is gone.
    t.add("adLoad", [this] { return adLoad(); });
    t.add("levelUpCall", [this] { return levelUpCall(); });
}

// Each check reports and moves on, so one pass can list several faults.
void LevelCore::coreCheck(engine::SceneReport& report) {
    if (explosion.empty()) report.fault(node(), "level3.explosion is empty: a completion has no burst to play");
    if (engine::Node* hand = handIndi.get()) {
        auto* animation = hand->get<engine::Animation>();
        if (!animation || !animation->clips.count("handIndiEyeBrow"))
            report.fault(*hand, "level3.handIndi needs an Animation with the clip \"handIndiEyeBrow\"");
    }
    if (levelPlan.opening == LevelPlan::Opening::FirstGrid) {
        // An empty list and an unset first entry both end as null and give the same report. Below,
        // the child count is tested first, so child 1 is asked for only when it exists.
        engine::Node* grid = DecoGrid.empty() ? nullptr : DecoGrid[0].get();
        if (!grid) {
            report.fault(node(), "level3.DecoGrid[0] is missing: the level opens it");
        } else if (grid->childCount() < 2 || !grid->child(1).get<engine::Scrollbar>()) {
            report.fault(*grid, "child 1 needs a Scrollbar: the level scrolls the grid through it");
        }
    }
}

}  // namespace game

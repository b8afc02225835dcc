#include "game/level/level_core.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/render/camera.h"
#include "engine/effects/animation.h"
#include "game/ads/AdController.h"
#include "game/level/effects.h"

namespace game {

void LevelCore::onStart() {
    statusSlider->node().setActive(false);
    statusSlider->setValue(0);
    fillValue = 0;
    if (AdController* ads = AdController::Instance()) ads->ShowInterstitialAd();
    startRoutine(adLoad(), "adLoad");
}

void LevelCore::onUpdate() {
    engine::Input& input = world().input();
    if (input.pointerWentDown()) {
        engine::Vec3 p = world().camera().screenToWorld(input.pointerScreen());
        point = {p.x, p.y, 0};
        cosmetic(*this, "FingerEffect", [this] {
            FingerEffect->node().setPosition(point);
            FingerEffect->play();
        });
    }
    // The steamer fills the bar by holding, one fixed step per frame; the first frame
    // above the mark completes it, and steamerDone clears the flag so it starts once.
    if (statusSlider->value() > kSteamerDone) {
        if (isSteamerWorking) startStage("steamerDone");
    } else if (isSteamerWorking) {
        statusSlider->node().setActive(true);
        statusSlider->setValue(statusSlider->value() + kSteamerStep);
    }
}

void LevelCore::startStage(const std::string& name) { startRoutine(name); }

void LevelCore::coreFields(engine::FieldVisitor& v) {
    v("point", point);
    v("FingerEffect", FingerEffect);
    v("statusSlider", statusSlider);
    v("fillValue", fillValue);
    v("isSteamerWorking", isSteamerWorking);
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
    fieldWhere(v, world().activeScene() == "level3", "DecoGrid", DecoGrid);
    v.optional("sb", sb);
    v("levelUp", levelUp);
    v("levelUpSound", levelUpSound);
    v("levelUpParticle", levelUpParticle);
}

void LevelCore::coreRoutines(engine::RoutineTable& t) {
    t.add("adLoad", [this] { return adLoad(); });
    t.add("levelUpCall", [this] { return levelUpCall(); });
}

void LevelCore::coreCheck(engine::SceneReport& report) {
    if (explosion.empty()) report.fault(node(), "level3.explosion is empty: a completion has no burst to play");
    if (engine::Node* hand = handIndi.get()) {
        auto* animation = hand->get<engine::Animation>();
        if (!animation || !animation->clips.count("handIndiEyeBrow"))
            report.fault(*hand, "level3.handIndi needs an Animation with the clip \"handIndiEyeBrow\"");
    }
    if (world().activeScene() == "level3") {
        engine::Node* grid = DecoGrid.empty() ? nullptr : DecoGrid[0].get();
        if (!grid) {
            report.fault(node(), "level3.DecoGrid[0] is missing: \"level3\" opens it");
        } else if (grid->childCount() < 2 || !grid->child(1).get<engine::Scrollbar>()) {
            report.fault(*grid, "child 1 needs a Scrollbar: \"level3\" scrolls the grid through it");
        }
    }
}

}  // namespace game

#include "game/shell/main_controller.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/tweens/tweens.h"
#include "game/ads/AdController.h"
#include "game/family/parental_gate.h"
#include "game/motion/scale_helper2.h"
#include "game/ui/button_number.h"

namespace game {

void MainController::onCreate() {
    world().instances().add<MainController>(*this, engine::Instances::Keep::Latest);
    openSwitches();
}

void MainController::onStart() {
    playPart->stop();
    world().tweens().moveTo(*PlayButton, playBtnPos->position(), {.duration = 1.0f, .ease = engine::Ease::Linear});
}

void MainController::ToSelection() {
    engine::Node& play = selectedButton(world());
    // The pulse ends for good: the menu is on its way out.
    if (auto* pulse = play.get<ScaleHelper2>()) world().destroy(*pulse);
    world().tweens().punchScale(play, {1.1f, 1.1f, 1.0f}, {.duration = 0.5f});
    clickSOund->play();
    playPart->play();
    startRoutine(goToSelection(), "goToSelection");
}

engine::Routine MainController::goToSelection() {
    co_await engine::wait(1.0f);
    world().loadScene("levelSelection");
}

// Both store links leave the game, so a grown-up opens them through the parental gate.
void MainController::RateUs() {
    engine::World& w = world();
    behindParentalGate(w, [&w] {
        engine::Platform& platform = w.platform();
        platform.openUrl(platform.rateUrl());
    });
}

void MainController::MoreGame() {
    if (world().platform().moreGamesUrl().empty()) return;  // no page configured: the button does nothing
    engine::World& w = world();
    behindParentalGate(w, [&w] {
        engine::Platform& platform = w.platform();
        platform.openUrl(platform.moreGamesUrl());
    });
}

// The one way into the grown-ups' screen is the ad controller's, which asks the gate.
void MainController::Parents() {
    AdController* ads = AdController::Instance(world());
    if (!ads) throw engine::SceneFault("there is no AdController, so the grown-ups' screen stays closed");
    ads->LoadConsentScene();
}


void MainController::fields(engine::FieldVisitor& v) {
    v("playPart", playPart);
    v("playBtnPos", playBtnPos);
    v("PlayButton", PlayButton);
    v("clickSOund", clickSOund);
    switchFields(v);
}

void MainController::routines(engine::RoutineTable& t) {
    t.add("goToSelection", [this] { return goToSelection(); });
}

void MainController::checkScene(engine::SceneReport& report) {
    checkSwitches(report);
}

}  // namespace game

#include "game/shell/main_controller.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/tweens/tweens.h"
#include "game/motion/scale_helper2.h"
#include "game/shell/button_number.h"

namespace game {

MainController::~MainController() {
    if (instance == this) instance = nullptr;
}

// The switch shows the stored state from the first drawn frame on.
void MainController::onCreate() {
    instance = this;
    sound.open(world());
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

void MainController::RateUs() {
    engine::Platform& platform = world().platform();
    platform.openUrl(platform.rateUrl());
}

void MainController::MoreGame() {
    engine::Platform& platform = world().platform();
    std::string url = platform.moreGamesUrl();
    if (url.empty()) return;  // no more-games page configured: the button does nothing
    platform.openUrl(url);
}

void MainController::SoundSwitch() { sound.press(world()); }

void MainController::fields(engine::FieldVisitor& v) {
    v("playPart", playPart);
    v("playBtnPos", playBtnPos);
    v("PlayButton", PlayButton);
    v("clickSOund", clickSOund);
    sound.fields(v);
}

void MainController::routines(engine::RoutineTable& t) {
    t.add("goToSelection", [this] { return goToSelection(); });
}

void MainController::checkScene(engine::SceneReport& report) { sound.check(node(), report); }

}  // namespace game

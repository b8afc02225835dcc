/*
 * Handles the choice of a girl: a press stores her number, moves the marker to her button, and
 * brings up the next button with its pulse running. Pressing another girl repeats all of this, so
 * the last press decides the stored number. The scene changes only through GoToNext or GoToMain,
 * while onUpdate plays the touch effect every frame.
 */
#include "game/shell/girl_selection.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/tweens/tweens.h"
#include "game/motion/heart_beat_animation_effect.h"
#include "game/motion/scale_helper2.h"
#include "game/shell/preference_keys.h"
#include "game/shell/touch_effect.h"
#include "game/ui/button_number.h"

namespace game {

void girlSelection::onCreate() {
    world().instances().add<girlSelection>(*this, engine::Instances::Keep::Latest);
    openSwitches();
}

void girlSelection::onUpdate() { playTouchEffect(world(), point, FingerEffect); }

void girlSelection::girlClick() {
    engine::Node& button = selectedButton(world());
    // Ends the button's own heartbeat, if it has one. A beat already under way still runs to its
    // end, because disabling only keeps new ones from starting.
    if (auto* beat = button.get<HeartBeatAnimationEffect>()) beat->setEnabled(false);
    current = buttonNumber(button);
    world().prefs().setInt(kGirlKey, current);
    clickEffect->node().setPosition(button.position());
    clickEffect->play();
    circle2->setActive(true);
    // As a child of the button the marker scales along with the punch below. Its position and
    // scale are set after the move, since the local scale counts relative to the new parent.
    circle2->setParent(&button);
    circle2->setPosition(button.position());
    circle2->setLocalScale({1, 1, 0});
    world().tweens().punchScale(button, {0.1f, 0.4f, 0.1f}, {.duration = 1.0f});
    completion->play();
    Next->setActive(true);
    auto* pulse = Next->get<ScaleHelper2>();
    // Thrown last, when the choice is already stored and marked.
    if (!pulse) throw engine::SceneFault("the next button " + Next->path() + " has no ScaleHelper2");
    pulse->setEnabled(true);
}

void girlSelection::GoToNext() { world().loadScene("levelSelection"); }
void girlSelection::GoToMain() { world().loadScene("MainScene"); }

void girlSelection::fields(engine::FieldVisitor& v) {
    v("completion", completion);
    v("circle2", circle2);
    v("clickEffect", clickEffect);
    v("current", current);
    v("Next", Next);
    switchFields(v);
    v("point", point);
    v("FingerEffect", FingerEffect);
}

void girlSelection::checkScene(engine::SceneReport& report) {
    checkSwitches(report);
    checkButtonNames(world(), report, "girlSelection.girlClick");
    if (engine::Node* next = Next.get(); next && !next->get<ScaleHelper2>())
        report.fault(*next, "the next button needs a ScaleHelper2");
}

}  // namespace game

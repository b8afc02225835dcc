/*
 * Handles the choice of a level: a press stores the button's number, marks the button, and loads
 * the scene named by the handler's argument after a short wait. LevelName links the steps:
 * levelSelect sets it, showNext lights the go button by it, and both loadNextLevel and GoToNext
 * load it. Pressing the go button during the wait therefore loads the same level at once.
 */
#include "game/shell/level_selection.h"

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "engine/tweens/tweens.h"
#include "game/shell/preference_keys.h"
#include "game/shell/touch_effect.h"
#include "game/ui/button_number.h"
#include "game/ui/dimmed_button.h"

namespace game {

void levelSelection::onCreate() {
    world().instances().add<levelSelection>(*this, engine::Instances::Keep::Latest);
    openSwitches();
    showNext();
}

void levelSelection::onUpdate() { playTouchEffect(world(), point, FingerEffect); }

void levelSelection::levelSelect(const std::string& levelSelected) {
    // Set before showNext runs below, which would otherwise leave the go button dimmed on the
    // first press.
    LevelName = levelSelected;
    engine::Node& button = selectedButton(world());
    current = buttonNumber(button);
    world().prefs().setInt(kLevelKey, current);
    clickEffect->node().setPosition(button.position());
    clickEffect->play();
    circle2->setActive(true);
    // The marker becomes a sibling of the button, so the button's local position is valid for it
    // as it stands, and the punch on the button doesn't scale it.
    circle2->setParent(button.parent());
    circle2->setLocalPosition(button.localPosition());
    circle2->setLocalScale({0.6f, 0.6f, 0.6f});
    world().tweens().punchScale(button, {0.1f, 0.4f, 0.1f}, {.duration = 1.0f});
    completion->play();
    startRoutine(loadNextLevel(), "loadNextLevel");
    showNext();
}

// Dimmed while it has nowhere to go (an unset button is reported by the scene check).
void levelSelection::showNext() {
    if (engine::Node* next = Next.get()) setDimmed(*next, LevelName.empty());
}

// Loads the level chosen last by the time the wait ends, so of two quick presses the
// later choice wins.
engine::Routine levelSelection::loadNextLevel() {
    // Outlasts the 1 s punch started by the press, leaving 0.2 s before the scene changes.
    co_await engine::wait(1.2f);
    world().loadScene(LevelName);
}

void levelSelection::GoToNext() {
    if (LevelName.empty()) return;  // no level chosen yet: nothing to go to
    world().loadScene(LevelName);
}

void levelSelection::GoToSelection() { world().loadScene("girlSelection"); }
void levelSelection::GoToAlbum() { world().loadScene("album"); }

void levelSelection::fields(engine::FieldVisitor& v) {
    v("completion", completion);
    v("circle2", circle2);
    v("clickEffect", clickEffect);
    v("current", current);
    switchFields(v);
    v("point", point);
    v("FingerEffect", FingerEffect);
    v("Next", Next);
    v("LevelName", LevelName);
}

void levelSelection::routines(engine::RoutineTable& t) {
    // Uses the name levelSelect gives to startRoutine. Each call of the lambda makes a fresh
    // routine, which begins with the full 1.2 s wait and reads LevelName only after it.
    t.add("loadNextLevel", [this] { return loadNextLevel(); });
}

void levelSelection::checkScene(engine::SceneReport& report) {
    checkSwitches(report);
    checkButtonNames(world(), report, "levelSelection.levelSelect");
    if (!Next) report.fault(node(), "levelSelection needs its go button (Next)");
}

}  // namespace game

// The skip button jumps from the washing, cutting or filing straight to the decoration
// board. The stages it leaves are stopped first, by name, so none of their waiting
// steps brings back a marker, a tray, a cut edge or the table afterwards; once the
// decoration has begun there is nothing left to skip: the button goes away once used.
#include "engine/core/world.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

namespace {

// Every routine of the stages before the decoration that may be waiting to go on; the
// level's opening too, whose timer would otherwise start the spa after an early skip.
constexpr const char* kLeftBehind[] = {
    "adLoad", "groupCome1", "soapBlink", "showerBlink2", "towelBlink", "brushMBlink", "nailCuttingWorking",
    "circleAppear1", "nailCutterBlink", "cutterMove", "circleAppear2", "filerBlink",
};

}  // namespace

void NailStages::skip() {
    if (decorating) return;
    for (const char* name : kLeftBehind) stopRoutine(name);
    table->setActive(false);
    group1->setActive(false);
    group2->setActive(false);
    for (int i = 0; i < 5; ++i) {
        engine::Node& nail = *engine::at(nails, i, "nails");
        nail.child(0).setActive(false);
        nail.child(1).setActive(false);
    }
    rays->setLocalPosition({100, 0, 0});
    foam->setActive(false);
    foam2->setActive(false);
    stop(*this, bubbles);
    waterDrops->setActive(false);
    headCollider->setActive(false);
    circlesN->setActive(false);
    circlesN2->setActive(false);
    circlesN3->setActive(false);
    stage::resetProgressBar(*this);
    skipBtn->setActive(false);
    startStage("circleAppear3");
}

}  // namespace game

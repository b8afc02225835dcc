/*
 * Registers a scene's voice library with its world and plays a random expression from it on
 * request.
 */
#include "game/level/sounds_managerr.h"

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"

namespace game {

// A new level scene's library replaces the last one before its first frame.
void SoundsManagerr::onCreate() { world().instances().add<SoundsManagerr>(*this, engine::Instances::Keep::Latest); }

void SoundsManagerr::speakingSound() {
    // Drawn from the list's current size, so adding a sound needs no change here.
    int pick = world().random().range(0, int(ExpressionSound.size()));
    engine::at(ExpressionSound, pick, "ExpressionSound")->play();
}

void SoundsManagerr::fields(engine::FieldVisitor& v) {
    v("ExpressionSound", ExpressionSound);
    v.optional("PickSound", PickSound);
}

void SoundsManagerr::checkScene(engine::SceneReport& report) {
    // speakingSound would have nothing to pick from, so the scene check reports it.
    if (ExpressionSound.empty()) report.fault(node(), "SoundsManagerr.ExpressionSound is empty: completions have no voice");
}

}  // namespace game

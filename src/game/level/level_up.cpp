// The end of a level: the level-up panel and the navigation its buttons offer. Loads
// from the panel happen at once, without a wait.
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/ads/AdController.h"
#include "game/level/level_core.h"

namespace game {

engine::Routine LevelCore::levelUpCall() {
    co_await engine::wait(1.0f);
    levelUp->setActive(true);
    levelUpSound->play();
    levelUpParticle->play();
}

// Each way off the panel is a natural break, where the families profile may show an ad.
void LevelCore::replay() { loadAfterBreak(world(), world().activeScene()); }

// Going on to the next level ends the stage that was running, as a next stage would.
void LevelCore::nextlevel(const std::string& levelName) {
    stageStep("nextlevel");
    loadAfterBreak(world(), levelName);
}

void LevelCore::GoToNextLeve(const std::string& levelName) {
    stageStep("GoToNextLeve");
    loadAfterBreak(world(), levelName);
}

void LevelCore::GoToSelection() { loadAfterBreak(world(), "levelSelection"); }

}  // namespace game

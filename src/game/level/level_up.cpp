// The end of a level: the level-up panel and the navigation its buttons offer. Loads
// from the panel happen at once, without a wait.
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/level/level_core.h"

namespace game {

engine::Routine LevelCore::levelUpCall() {
    co_await engine::wait(1.0f);
    levelUp->setActive(true);
    levelUpSound->play();
    levelUpParticle->play();
}

void LevelCore::replay() { world().loadScene(world().activeScene()); }

void LevelCore::nextlevel(const std::string& levelName) { world().loadScene(levelName); }

void LevelCore::GoToNextLeve(const std::string& levelName) { world().loadScene(levelName); }

void LevelCore::GoToSelection() { world().loadScene("levelSelection"); }

}  // namespace game

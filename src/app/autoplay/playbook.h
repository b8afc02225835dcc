// Which pieces the bot plays a scene with. The menus get the menu walk; a level is played
// by what its stage families' plans say it plays (styling after the spa, make-up grids,
// dress-up), else as a level. A level issue whose stage needs more adds its Strategy
// to levelPlaybook (in the order it should be asked).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/strategy.h"

namespace app::autoplay {

struct Playbook {
    std::vector<std::unique_ptr<Strategy>> strategies;  // asked in order for the next task
    std::unique_ptr<Goal> goal;
};

// For the scene `world` has loaded.
Playbook playbookFor(engine::World& world);
Playbook menuPlaybook();
Playbook levelPlaybook();
// The hair spas: the level pieces and a held press where the hand points, won when the
// styling table opens.
Playbook hairSpaPlaybook();
// The make-up grids: a shade chosen in each grid before its tick, won at
// the level-up panel.
Playbook makeUpPlaybook();
// The dress-up of `scene`: a piece put on every slot, won when the next button has
// loaded the next level.
Playbook dressUpPlaybook(std::string scene);
// The level pieces, won when every one of `tools` (paths) has been used.
Playbook freePlayPlaybook(std::vector<std::string> tools);

}  // namespace app::autoplay

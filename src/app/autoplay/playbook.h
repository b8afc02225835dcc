// Which pieces the bot plays a scene with. The menus get the menu walk; every other
// scene is played as a level. A level issue whose stage needs more adds its Strategy
// to levelPlaybook (in the order it should be asked); a free-play area names its
// scene and tools in playbookFor.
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

Playbook playbookFor(const std::string& scene);
Playbook menuPlaybook();
Playbook levelPlaybook();
// The hair spas "level1" and "level2": the level pieces and a held press where the hand
// points, won when the styling table opens.
Playbook hairSpaPlaybook();
// The dress-up board "level4" until its items arrive: every tab opened once.
Playbook boardPlaybook();
// The level pieces, won when every one of `tools` (paths) has been used.
Playbook freePlayPlaybook(std::vector<std::string> tools);

}  // namespace app::autoplay

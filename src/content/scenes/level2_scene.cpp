// "level2": the hair spa with a haircut and combing in place of the steamer, then the
// styling area. The washing stages open it as in "level1".
#include "content/common/level_kit.h"
#include "content/common/level_kit_spa.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel2(engine::World& w) {
    LevelLayout layout{.nextLevel = "level3"};
    addLevelKit(w, layout, [&](LevelKit& kit) { addHairSpa(w, kit.level, layout); });
}

}  // namespace content

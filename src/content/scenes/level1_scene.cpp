// "level1": the hair spa that ends under the steamer, then the styling area. The
// washing stages open it; the drying, oil and steam stages join the same tray later.
#include "content/common/level_kit.h"
#include "content/common/level_kit_spa.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel1(engine::World& w) {
    LevelLayout layout{.nextLevel = "level2"};
    addLevelKit(w, layout, [&](LevelKit& kit) { addHairSpa(w, kit.level, layout); });
}

}  // namespace content

// "level5": the hand spa on the table (soap, rinse, towel, foam brush, rinse, towel),
// which then leads to the nails. The girl sits behind, smaller.
#include "content/common/level_kit.h"
#include "content/common/level_kit_spa.h"
#include "content/scenes/level_scenes.h"

namespace content {

namespace {
constexpr engine::Vec3 kHandAt{0, -1.2f, 0};
}

void buildLevel5(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 5.2f, 0}, .girlScale = 0.85f, .headAt = kHandAt, .headSize = {4.8f, 5.4f},
                      .nextLevel = "level1"};
    addLevelKit(w, layout, [&](LevelKit& kit) { addHandSpa(w, kit.level, kHandAt); });
}

}  // namespace content

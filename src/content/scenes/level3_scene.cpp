// "level3": make-up and lenses, one item grid after another. The controller opens on
// grid 0 where it rests and scrolls it once; the last grid's tick raises the level-up.
#include "content/common/girl_figure.h"
#include "content/common/level_kit.h"
#include "content/common/level_kit_make_up.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel3(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 3.4f, 0}, .girlScale = 1.6f, .headAt = {0, 4.6f, 0}, .headSize = {6.0f, 7.0f},
                      .nextLevel = "level4"};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        // The make-up panel covers her from the waist down; she ends behind it.
        seatBehindTray(kit.girl);
        addMakeUp(w, kit, layout);
    });
}

}  // namespace content

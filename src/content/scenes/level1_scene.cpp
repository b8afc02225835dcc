// "level1": the hair spa that ends under the steamer, then the styling area. The
// washing stages open it; the dryer, the oil and the massage follow on the same tray,
// and the steamer comes down over her head before the styling table opens.
#include "content/common/girl_figure.h"
#include "content/common/level_kit.h"
#include "content/common/level_kit_hair_care.h"
#include "content/common/level_kit_spa.h"
#include "content/common/level_kit_styling.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel1(engine::World& w) {
    LevelLayout layout{.backdrop = "salon_room", .nextLevel = "level2"};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        seatBehindTray(kit.girl);
        engine::Node& tray = addHairSpa(w, kit.level, layout);
        addHairCare(w, kit.level, layout, tray);
        addSteamer(w, kit.level, layout);
        addStyling(w, kit.level, kit.girl, layout);
    });
}

}  // namespace content

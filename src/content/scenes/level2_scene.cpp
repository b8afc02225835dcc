// "level2": the hair spa with a haircut and combing in place of the steamer, then the
// styling area. The washing stages open it as in "level1"; after the dryer the tray
// slides on to the scissors and the comb, and the oil heals the damaged hair. Here the
// dryer's air stays in view after drying, and a curl leaves the hair smaller.
#include "content/common/girl_figure.h"
#include "content/common/level_kit.h"
#include "content/common/level_kit_hair_care.h"
#include "content/common/level_kit_spa.h"
#include "content/common/level_kit_styling.h"
#include "content/scenes/level_scenes.h"
#include "game/stages/level3.h"

namespace content {

void buildLevel2(engine::World& w) {
    LevelLayout layout{.backdrop = "salon_room", .nextLevel = "level3"};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        seatBehindTray(kit.girl);
        kit.level.spaPlan.dryerAirStays = true;
        kit.level.stylingPlan.curlsShrinkHair = true;
        engine::Node& tray = addHairSpa(w, kit.level, layout);
        addHairCare(w, kit.level, layout, tray);
        addHaircut(w, kit.level, layout, tray);
        addStyling(w, kit.level, kit.girl, layout);
    });
}

}  // namespace content

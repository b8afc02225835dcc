// "level5": the hand spa on the nail table (soap, rinse, towel, foam brush, rinse,
// towel), then the nails: five cuts, five filings and the decoration board. The girl
// sits behind the table, her hand lying on it in front of her; she sits to the left, so
// the dish the nail-art pieces rest in stands clear beside her.
#include "content/common/level_kit.h"
#include "content/common/level_kit_nails.h"
#include "content/common/level_kit_spa.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel5(engine::World& w) {
    LevelLayout layout{.girlAt = {-2.3f, 5.2f, 0}, .girlScale = 0.85f, .headAt = {0, -1.2f, 0}, .headSize = {4.8f, 5.4f},
                      .nextLevel = "level1",
                      // Right of her face and above the hand, so the five nails stay in view.
                      .levelUpAt = {2.4f, 4.5f, 0},
                      .levelUpScale = 0.67f,
                      .levelUpCameraAt = {-4.5f, 1.9f, 0}};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        addHandSpa(w, kit.level, kit.girl);
        addNailCare(w, kit.level);
    });
}

}  // namespace content

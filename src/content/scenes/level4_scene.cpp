// "level4": dress-up from a tabbed board. The controller opens the board's tab bar; a
// tab per dress-up slot opens that slot's grid, whose content is named after the slot
// (its items arrive with the dress-up stages). Tabs 1 and 6, dress and shoes, are the
// slots for which the girl is framed in full. She stands in full.
#include "content/common/level_kit.h"
#include "content/common/level_kit_board.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel4(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 3.2f, 0}, .girlScale = 0.95f, .headAt = {0, 4.0f, 0}, .headSize = {4.4f, 5.2f},
                      .nextLevel = "level5"};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        const char* slots[] = {"cap", "dress", "earRing", "glasses", "mufler", "necklace", "shoes", "watch"};
        BoardDef board{.tabs = {"cap", "dress", "earrings", "glasses", "muffler", "necklace", "shoes", "watch"},
                       .barAt = {0, -4.4f, 0},
                       .panelAt = {0, -7.3f, 0},
                       .tabPitch = 1.05f};
        for (const char* slot : slots) board.panels.push_back({.content = slot});
        addDecorationBoard(w, kit.level, board);
    });
}

}  // namespace content

// "level4": dress-up from a tabbed board. The controller opens the board's tab bar; a
// tab per dress-up slot opens that slot's grid, whose content is named after the slot
// and holds its pieces, picked up and dragged onto her. Tabs 1 and 6, dress and shoes,
// are the slots for which the girl is framed in full; the others frame her close up.
#include <string>
#include <vector>

#include "content/common/level_kit.h"
#include "content/common/level_kit_board.h"
#include "content/common/level_kit_dress_up.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel4(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 3.2f, 0}, .girlScale = 0.95f, .headAt = {0, 4.0f, 0}, .headSize = {4.4f, 5.2f},
                      .nextLevel = "level5"};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        const char* slots[] = {"cap", "dress", "earRing", "glasses", "mufler", "necklace", "shoes", "watch"};
        BoardDef board{.barAt = {0, -4.4f, 0}, .panelAt = {0, -7.3f, 0}};
        // Each tab shows the first piece of its grid.
        for (const char* slot : slots) {
            std::vector<std::string> pieces = dressUpPieces(slot);
            board.tabs.push_back(pieces.empty() ? std::string() : pieces.front());
            board.panels.push_back({.content = slot, .items = pieces});
        }
        addDecorationBoard(w, kit.level, board);
        addDressUp(w, kit);
    });
}

}  // namespace content

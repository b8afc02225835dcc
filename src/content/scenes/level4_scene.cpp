// "level4": dress-up from a tabbed board; the controller opens the board's tab bar,
// which arrives with the decoration board stages. The girl stands in full.
#include "content/common/level_kit.h"
#include "content/scenes/level_scenes.h"

namespace content {

void buildLevel4(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 3.2f, 0}, .girlScale = 0.95f, .headAt = {0, 4.0f, 0}, .headSize = {4.4f, 5.2f},
                      .nextLevel = "level5"};
    addLevelKit(w, layout);
}

}  // namespace content

// "level3": make-up and lenses, one item grid after another. The controller opens
// grid 0 and scrolls it once; pressing a shade enlarges it among its neighbours until
// the make-up stages bring their brushes.
#include "content/common/item_grid.h"
#include "content/common/level_kit.h"
#include "content/scenes/level_scenes.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_router.h"
#include "game/stages/level3.h"

namespace content {

namespace {

// The pressed shade, read from the UI selection as every grid handler does.
void bindEnlarge(engine::World& w, game::level3& level, engine::Button& button) {
    engine::Ref<game::level3> target(level);
    button.bind("level3.IncreaseSize2(selection)", [&w, target] {
        engine::Node* pressed = w.pointer().selected();
        if (pressed && pressed->parent()) (*target).IncreaseSize2(*pressed, *pressed->parent());
    });
}

}  // namespace

void buildLevel3(engine::World& w) {
    LevelLayout layout{.girlAt = {0, 3.4f, 0}, .girlScale = 1.6f, .headAt = {0, 4.6f, 0}, .headSize = {6.0f, 7.0f},
                      .nextLevel = "level4"};
    addLevelKit(w, layout, [&](LevelKit& kit) {
        ItemGrid shades{.name = "grid0",
                        .at = {0, -6.6f, 0},
                        .items = {"lipstick", "kiss", "nail_polish", "sparkles", "gem", "flower", "ribbon", "crown"},
                        .bind = [&](engine::Button& b, int) { bindEnlarge(w, kit.level, b); },
                        .pictureName = "0"};
        kit.level.DecoGrid.push_back(addItemGrid(w, nullptr, shades).node());
    });
}

}  // namespace content

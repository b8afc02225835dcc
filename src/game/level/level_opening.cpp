// The level opening: 0.1 s after the first frame the scene's plan picks the first
// stage: the decoration board, item grid 0, or the spa chain.
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/level_core.h"
#include "game/level/require.h"

namespace game {

engine::Routine LevelCore::adLoad() {
    co_await engine::wait(0.1f);
    if (levelPlan.opening == LevelPlan::Opening::FirstGrid) {
        // The make-up grids take over from here; the first one scrolls once through its
        // items so the player sees what it holds.
        engine::Node& grid = *engine::at(DecoGrid, 0, "DecoGrid");
        grid.setActive(true);
        sb = &require<engine::Scrollbar>(grid.child(1));
        sb->setValue(1);
        world().tweens().value(node(), "scroll", 1, 0, [this](float v) { tweenOnUpdateCallBack2(v); },
                               {.duration = 1, .ease = engine::Ease::Linear});
    } else {
        startStage(std::string(levelPlan.openingStage()));
    }
}

void LevelCore::tweenOnUpdateCallBack2(float value) { sb->setValue(value); }

}  // namespace game

// The item-grid sequence: `dressGridCome` slides every grid out and grid `GridNumber`
// in, then runs its content through once as a scroll preview; a grid's tick sends it
// away and brings the next. The dress tick ends the sequence after grid 6 (the make-up
// tick, make_up.cpp, after grid 5).
//
// A tick is held from the press until the next grid has come in, and for good after
// the last grid: a second press while a grid slides out would otherwise skip a grid
// unseen, read past the grids and start the level-up twice.
#include "engine/core/scene_fault.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/level/require.h"
#include "game/stages/styling/grid_scrollbar.h"
#include "game/stages/styling/styling_stages.h"

namespace game {

namespace {
constexpr engine::Vec3 kOutFar{20, 0, 0}, kOutNear{10, 0, 0};
}

engine::Node& StylingStages::gridAt(int number) const { return *engine::at(DecoGrid, number, "DecoGrid"); }

engine::Routine StylingStages::dressGridCome() {
    auto& tweens = world().tweens();
    engine::Vec3 rest = pos->position();
    for (const engine::NodeRef& grid : DecoGrid)
        if (grid) tweens.moveTo(*grid, rest + kOutFar, {.duration = 0.3f, .ease = engine::Ease::Linear});
    engine::Node& grid = gridAt(GridNumber);
    sb = &gridScrollbar(grid);
    sb->setValue(0);
    co_await engine::wait(0.3f);

    grid.setActive(true);
    ticksHeld = false;
    tweens.moveTo(grid, rest, {.duration = 0.5f, .ease = engine::Ease::Linear});
    co_await engine::wait(0.3f);

    auto& view = require<engine::ScrollView>(grid);
    CurrentGrid = &view;
    view.node().setActive(true);
    sb->setValue(0);
    tweens.value(node(), "gridScroll", 0, 1, [this](float v) { tweenOnUpdateCallBack1(v); },
                 {.duration = 1.0f, .ease = engine::Ease::Linear});
}

bool StylingStages::holdTicks() {
    if (ticksHeld) return false;
    ticksHeld = true;
    return true;
}

void StylingStages::nextGrid(int lastGrid) {
    GridNumber++;
    if (GridNumber > lastGrid) startRoutine(levelUpCall());  // the ticks stay held: the level is over
    else startRoutine(dressGridCome());
}

void StylingStages::tickBtnDPress() {
    if (!holdTicks()) return;
    stageStep("tickBtnDPress");
    world().tweens().moveTo(gridAt(GridNumber), pos->position() + kOutNear, {.duration = 0.3f, .ease = engine::Ease::Linear});
    nextGrid(kLastDressGrid);
}

}  // namespace game

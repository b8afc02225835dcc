// The decoration board's tab bar: it slides in, and each tab opens its grid panel while
// the others slide out, rings the tab and runs the grid's scroll bar through once. The
// nail board and the dress-up level share it.
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/nails/nail_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

// A panel scrolls with the ScrollView on itself or on its viewport, child 0.
engine::ScrollView& scrollViewOf(engine::Node& panel) {
    if (auto* view = panel.get<engine::ScrollView>()) return *view;
    return require<engine::ScrollView>(panel.child(0));
}

}  // namespace

engine::Routine NailStages::decGridCome() {
    co_await engine::wait(1.0f);
    gridBtns->setActive(true);
    boardAway = false;
    world().tweens().moveTo(*gridBtns, gridPos1->position(), {.duration = 0.4f, .ease = engine::Ease::Linear});
}

void NailStages::IncreaseSize(engine::Node& obj, engine::Node& parent) { enlargeChosen(obj, parent, tempSize); }

void NailStages::closePanels() {
    engine::Vec3 closed = gridPos2->position() + engine::Vec3{20, 0, 0};
    for (const engine::NodeRef& panel : decGrids)
        world().tweens().moveTo(*panel, closed, {.duration = 0.5f, .ease = engine::Ease::Linear});
}

void NailStages::decgridIn1() {
    if (boardAway) return;
    play(*this, clickSound);
    engine::Node& tab = selectedButton(world());
    int g = buttonNumber(tab);
    engine::Node& panel = *engine::at(decGrids, g, "decGrids");
    engine::Scrollbar& bar = require<engine::Scrollbar>(panel.child(1));
    engine::ScrollView& view = scrollViewOf(panel);

    IncreaseSize(tab, stage::parentOf(tab));
    btnSelected = current = GridNumber = g;
    CurrentGrid = view;
    panel.setActive(true);
    cosmetic(*this, "clickEffect", [&] {
        clickEffect->node().setPosition(tab.position());
        clickEffect->play();
    });
    circle2->setActive(false);
    circle1->setActive(true);
    circle1->setParent(&tab);
    circle1->setPosition(tab.position());
    circle1->setLocalScale({0.06f, 0.06f, 0});
    closePanels();
    world().tweens().moveTo(panel, gridPos2->position(), {.duration = 0.5f, .ease = engine::Ease::OutCubic});
    sb = bar;
    sb->setValue(0);
    world().tweens().value(node(), "scroll", 0, 1, [this](float v) { tweenOnUpdateCallBack2(v); },
                           {.duration = 1, .ease = engine::Ease::Linear});
}

}  // namespace game

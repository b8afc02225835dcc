// The end of the hair spa: the care tools slide away, the spa background goes, the
// styling table's first page slides in and its arrows, and the styling hair, appear.
// The styling area takes over from there without a prompt. The style-grid opening is
// a complete opening that no stage starts; a scene may start it by name.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::hairStyleWorkingCome() {
    world().tweens().moveLocalTo(*group1, {-18.55f, 0, 0}, {.duration = 1.2f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.2f);
    bgSpa->setActive(false);
    // The tray has left. What of it still lies under the table (the shelf's end, the
    // scissors and comb) goes too, or a wide screen shows the shelf's end beside the table.
    group1->setActive(false);
    world().tweens().moveLocalTo(table->child(0), {0, 0, 0}, {.duration = 0.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(0.8f);
    tableF->child(0).setActive(true);
    tableF->child(1).setActive(true);
    hairSpa->setActive(false);
    lowerStyle->setActive(true);
}

engine::Routine SpaStages::styleGridCome() {
    co_await engine::wait(0.8f);
    world().tweens().moveLocalTo(*group1, {-15, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.8f);
    styleGrid->setActive(true);
    world().tweens().moveTo(*styleGrid, pos->position(), {.duration = 0.5f, .ease = engine::Ease::Linear});
}

}  // namespace game

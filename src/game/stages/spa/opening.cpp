// The spa opening: the tool tray slides in and the first washing stage is prompted,
// the shampoo for the hair spa and, after the hand is laid on the table, the soap.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::groupCome1() {
    co_await engine::wait(0.1f);
    const SpaPlan& p = spaPlan;
    if (p.firstWash.empty()) co_return;
    if (p.handSpa) {
        engine::Tweens& tweens = world().tweens();
        table->setActive(true);
        tweens.moveLocalTo(*hand, {-5.42f, -2.35f, 0}, {.duration = 1.3f, .ease = engine::Ease::InCubic});
        tweens.scaleTo(*hand, {0.6f, 0.6f, 0}, {.duration = 1.3f, .ease = engine::Ease::InCubic});
        // Upright in the world at once, whatever its parent's turn.
        float parentTurn = hand->parent() ? hand->parent()->rotation().z : 0;
        tweens.rotateTo(*hand, {0, 0, -parentTurn}, {.duration = 0});
    }
    world().tweens().moveLocalTo(*group1, {0, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
    co_await engine::wait(1.8f);
    startStage(std::string(p.firstWash));
}

}  // namespace game

// The massage: the player presses and holds the oil layer, which stays where it is
// while its contact with the head collider fills the bar. The drops shrink and fade,
// the layer shows most at the middle and then soaks in; where the profile says so the
// damaged hair heals and the layer spreads. No voice; then the steamer, or straight
// the styling table.
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "game/level/drag_tool.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/common/stage_end.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

namespace {
constexpr float kDropShrink = 0.001f;   // per contact step, in x and y
constexpr float kLayerSpread = 0.006f;  // per contact step, in x and y (oilGrowth)
}  // namespace

engine::Routine SpaStages::handIndiOil() {
    co_await engine::wait(0.8f);
    engine::Node& layer = *oilLayer;
    require<engine::BoxTrigger>(layer).setEnabled(true);
    require<level3DragTool>(layer).isStop = false;
    // The layer has no body in the scene; with one, its contacts with the head (which
    // has none either) are reported. Gravity off: it must stay on the hair.
    engine::Body* body = layer.get<engine::Body>();
    if (!body) body = &layer.add<engine::Body>();
    body->gravityScale = 0;
    handIndi->setActive(true);
    handIndi->setPosition(headCollider->position() + engine::Vec3{0, 0.6f, 0});
    handIndi->setRotation({0, 0, -16});
    MaskCounter = 0;
}

void SpaStages::oilRubWithHand() {
    MaskCounter++;
    playIfQuiet(*this, rubSound);
    stage::fillStep(*this);
    float v = stage::barValue(*this);
    for (engine::Node* drop : oilDrops->children()) {
        stage::alphaFollow(*this, *drop, 1 - v);
        drop->setLocalScale(drop->localScale() - engine::Vec3{kDropShrink, kDropShrink, 0});
    }
    const SpaPlan& p = spaPlan;
    if (p.oilGrowth) {
        stage::alphaFollow(*this, *damageHair, 1 - v);
        oilLayer->setLocalScale(oilLayer->localScale() + engine::Vec3{kLayerSpread, kLayerSpread, 0});
    }
    stage::alphaFollow(*this, *oilLayer, fillValue < 0.5f ? v : 1 - v);
    if (fillValue < stage::kFillDone) return;

    using namespace stage;
    // The layer is not sent home: it soaks in where it is.
    completeStage(*this, {.sounds = {rubSound}, .next = p.afterMassage},
                  {[&] {
                       require<engine::BoxTrigger>(*headCollider).setEnabled(false);
                       require<engine::BoxTrigger>(*oilLayer).setEnabled(false);
                       require<level3DragTool>(*oilLayer).isStop = true;
                       oilLayer->setActive(false);
                   },
                   kBar,
                   [&] {
                       if (p.oilGrowth) alphaFollow(*this, *damageHair, 0);
                       alphaFollowChildren(*this, *oilDrops, 0);
                   },
                   kBurst, kChime, kStopSounds, kRays});
}

}  // namespace game

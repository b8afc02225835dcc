// The rinse: the shower washes the current foam layer away point by point while water
// drops appear. It runs twice in every chain; the second time (after the foam brush)
// it first brings the tray back. It completes one point early and then hides them all.
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::showerBlink2() {
    if (isMaskTurn) {
        world().tweens().moveLocalTo(*group1, {0, 0, 0}, {.duration = 1.8f, .ease = engine::Ease::InCubic});
        co_await engine::wait(0.8f);
    }
    co_await engine::wait(1.0f);
    spa::enableTool(*shower2);
    spa::armCoverageLayer(foam->child(1), true);
    spa::placeRays(*this, spa::parentOf(*shower2));
    MaskCounter = 0;
}

void SpaStages::showerApply2(engine::Node& collision) {
    engine::Node& layer = foam->child(1);
    MaskCounter++;
    playIfQuiet(*this, showerSound);
    playChildParticles(*this, *shower2, 1);
    play(*this, bubbles);
    bubbles->node().setPosition(collision.position());
    spa::markPoint(collision, false);
    spa::growBar(*this, layer);
    spa::alphaFollow(*this, *waterDrops, spa::barValue(*this));
    if (MaskCounter < int(layer.childCount()) - 1) return;

    spa::disarmTool(*shower2, shower2->child(0));
    spa::settleLayer(layer, false, false, false);
    spa::alphaFollow(*this, *waterDrops, 1);
    spa::sendHome(*this, *shower2, true);
    foam->child(0).setActive(false);
    stopChildParticles(*this, *shower2, 1);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    stop(*this, bubbles);
    play(*this, completion);
    stop(*this, showerSound);
    eyeBlink2->setActive(false);
    spa::parkRays(*this);
    if (spa::inHairSpa(*this) && isMaskTurn) startStage("dryerBlink");
    else startStage("towelBlink");
}

}  // namespace game

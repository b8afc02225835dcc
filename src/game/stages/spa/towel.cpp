// The towel dries the water drops by rubbing: it fills the bar by contact steps on the
// head collider. It runs once in the hair spa and twice in the hand spa, the second
// time leading on to the nails.
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/spa/common_steps.h"
#include "game/stages/spa/spa_stages.h"

namespace game {

engine::Routine SpaStages::towelBlink() {
    co_await engine::wait(1.0f);
    spa::armTool(*this, *towel);
}

void SpaStages::towelRub() {
    MaskCounter++;
    playIfQuiet(*this, rubSound);
    spa::fillStep(*this);
    spa::alphaFollow(*this, *waterDrops, 1 - spa::barValue(*this));
    if (fillValue < spa::kFillDone) return;

    spa::disarmRubbingTool(*towel, *headCollider);
    spa::alphaFollow(*this, *waterDrops, 0);
    require<engine::Sprite>(*towel).setEnabled(true);
    require<engine::Sprite>(towel->child(0)).setEnabled(false);
    spa::sendHome(*this, *towel, true);
    spa::resetProgressBar(*this);
    playBurst(*this);
    speak(*this);
    play(*this, completion);
    stop(*this, rubSound);
    eyeBlink2->setActive(false);
    spa::parkRays(*this);
    const std::string& scene = world().activeScene();
    if (spa::inHairSpa(*this) || (scene == "level5" && !isMaskTurn)) startStage("brushMBlink");
    else if (scene == "level5") startStage("nailCuttingWorking");
}

}  // namespace game

#include "game/stages/spa/hair_care_reactions.h"

#include "engine/physics/box_trigger.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/motion/rotate_helper.h"
#include "game/stages/spa/spa_stages.h"

namespace game::spa {

namespace {
constexpr float kBladeOpen = -20;  // the blade's rest, open
}

engine::Node& oilLayerOf(SpaStages& level, engine::Node&) { return *level.oilLayer; }

engine::Node& hairCutOf(SpaStages& level, engine::Node&) { return *level.hairCut; }

void setHairDryer(LevelCore& level, const std::vector<engine::NodeRef>& spinners, bool shown, bool spinning) {
    for (const engine::NodeRef& ref : spinners)
        cosmetic(level, "hairDryer", [&] {
            ref->setActive(shown);
            require<RotateHelper>(*ref).setEnabled(spinning);
        });
}

void snipBlade(LevelCore& level, engine::Node& scissor) {
    cosmetic(level, "blade", [&] { require<RotateHelper>(scissor.child(1)).setEnabled(true); });
}

void restBlade(LevelCore& level, engine::Node& scissor) {
    cosmetic(level, "blade", [&] {
        engine::Node& blade = scissor.child(1);
        require<RotateHelper>(blade).setEnabled(false);
        blade.setLocalRotation({0, 0, kBladeOpen});
    });
}

// The girl closes her eyes against the warm air, and keeps them closed until it is done.
void closeEyes(SpaStages& level, engine::Node&) { level.eyeBlink2->setActive(true); }

void steamerPressed(SpaStages& level, engine::Node&) { level.steamerWorkingFun(); }

void quietDryer(SpaStages& level, engine::Node& tool) {
    stopChildParticles(level, tool, 0);
    stop(level, level.dryerSound);
    level.eyeBlink2->setActive(true);
    if (level.spaPlan.hairSpa) setHairDryer(level, level.hairDryer, false, false);
}

// The bottle pours only while held: lifted, it switches its target off as every
// rubbing tool does, so the bar keeps what was poured while the bottle slides home.
void quietOil(SpaStages& level, engine::Node& tool) {
    require<engine::BoxTrigger>(*level.oilLayer).setEnabled(false);
    stopChildAnimation(level, tool, 1);
    stopChildParticles(level, tool, 0);
    stop(level, level.dropSound);
}

void steamerReleased(SpaStages& level, engine::Node&) { level.steamerWorkingStopFun(); }

void quietScissor(SpaStages& level, engine::Node& tool) {
    restBlade(level, tool);
    stopChildParticles(level, tool, 0);
    stop(level, level.scissorSound);
}

void quietComb(SpaStages& level, engine::Node&) {
    stop(level, level.combSound);
    stop(level, level.hairParticle);
}

}  // namespace game::spa

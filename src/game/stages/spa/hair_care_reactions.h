// What pressing and releasing the hair spa's later tools does beyond the table columns
// (the dryer's spinning air, the bottle's drip, the blade, the steamer), and the
// objects their rows switch. The rows themselves are in spa_rows.cpp; these are the
// reactions and targets they name.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/level/level_core.h"

namespace game {

class SpaStages;

namespace spa {

// The shampoo bottle's size in the tray, big enough for a small finger: released
// there, and sent home at it.
inline constexpr float kShampooInTray = 0.47f;

// The targets the rows enable and disable.
engine::Node& oilLayerOf(SpaStages& level, engine::Node& tool);
engine::Node& hairCutOf(SpaStages& level, engine::Node& tool);

// The dryer's air effects: each shown or hidden, its RotateHelper spinning or still. A
// fault in one (unset, no RotateHelper) is reported and the others still follow.
void setHairDryer(LevelCore& level, const std::vector<engine::NodeRef>& spinners, bool shown, bool spinning);
// The scissors' blade: snipping (its RotateHelper on), or still and open at -20 degrees.
void snipBlade(LevelCore& level, engine::Node& scissor);
void restBlade(LevelCore& level, engine::Node& scissor);

// Press reactions.
void closeEyes(SpaStages& level, engine::Node& tool);
void steamerPressed(SpaStages& level, engine::Node& tool);
// Release reactions.
void quietDryer(SpaStages& level, engine::Node& tool);
void quietOil(SpaStages& level, engine::Node& tool);
void steamerReleased(SpaStages& level, engine::Node& tool);
void quietScissor(SpaStages& level, engine::Node& tool);
void quietComb(SpaStages& level, engine::Node& tool);

}  // namespace spa
}  // namespace game

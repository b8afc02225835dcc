// What pressing the face-care tools does beyond the table columns, and the target their
// rows switch. The rows themselves are in spa_rows.cpp.
#pragma once

#include "engine/core/node.h"

namespace game {

class SpaStages;

namespace spa {

// The strip's target: the blackheads on the nose.
engine::Node& blackHeadsOf(SpaStages& level, engine::Node& tool);
// The hand indicator shows the plucking gesture over the eyebrows.
void pointAtEyebrows(SpaStages& level, engine::Node& tool);

}  // namespace spa
}  // namespace game

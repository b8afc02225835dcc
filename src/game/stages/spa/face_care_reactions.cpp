/*
 * Gives face care's tool rows their two helpers: one returns the level's blackheads node, the
 * other sets the hand indicator's eyebrow clip before playing it.
 */
#include "game/stages/spa/face_care_reactions.h"

#include "engine/effects/animation.h"
#include "game/level/require.h"
#include "game/stages/spa/spa_stages.h"

namespace game::spa {

engine::Node& blackHeadsOf(SpaStages& level, engine::Node&) { return *level.blackHeads; }

void pointAtEyebrows(SpaStages& level, engine::Node&) {
    auto& gesture = require<engine::Animation>(*level.handIndi);
    gesture.clip = "handIndiEyeBrow";
    gesture.play();
}

}  // namespace game::spa

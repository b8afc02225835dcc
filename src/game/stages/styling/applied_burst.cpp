// The burst where make-up, a lens or a dress-up piece has just been put on: one of the
// completion bursts at random, kept in `applyEffect` as the one placed last.
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "game/stages/styling/styling_stages.h"

namespace game {

void StylingStages::applyBurstAt(engine::Vec3 at) {
    int pick = world().random().range(0, int(explosion.size()));
    applyEffect = *engine::at(explosion, pick, "explosion");
    applyEffect->node().setPosition(at);
    applyEffect->play();
}

}  // namespace game

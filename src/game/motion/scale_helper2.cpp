/*
 * Tweens the local scale to FinalScale with the base's shared options.
 */
#include "game/motion/scale_helper2.h"

#include "engine/core/world.h"

namespace game {

engine::TweenId ScaleHelper2::startTween() { return world().tweens().scaleTo(node(), FinalScale, options()); }

}  // namespace game

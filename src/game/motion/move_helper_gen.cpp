/*
 * Tweens the local position to FinalScale with the base's shared options.
 */
#include "game/motion/move_helper_gen.h"

#include "engine/core/world.h"

namespace game {

engine::TweenId MoveHelperGen::startTween() { return world().tweens().moveLocalTo(node(), FinalScale, options()); }

}  // namespace game

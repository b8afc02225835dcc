// Loops a move of its object's local position toward FinalScale (see TweenHelper).
#pragma once

#include "game/motion/tween_helper.h"

namespace game {

class MoveHelperGen : public TweenHelper {
public:
    const char* typeName() const override { return "MoveHelperGen"; }

protected:
    engine::TweenId startTween() override;
};

}  // namespace game

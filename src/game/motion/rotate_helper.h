// Loops a turn of its object toward the world rotation FinalScale (Euler degrees),
// after `delay` (see TweenHelper). Stage handlers switch it on and off, e.g. on the
// scissor blade and the hair-dryer's air.
#pragma once

#include "game/motion/tween_helper.h"

namespace game {

class RotateHelper : public TweenHelper {
public:
    float delay = 0;  // seconds before the turn starts

    const char* typeName() const override { return "RotateHelper"; }
    void fields(engine::FieldVisitor& v) override;

protected:
    engine::TweenId startTween() override;
};

}  // namespace game

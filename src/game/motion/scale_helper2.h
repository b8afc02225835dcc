// The pulse that marks the tool or button to use next: loops its object's local scale
// toward FinalScale (see TweenHelper). Stage prompts enable it; a press disables it.
#pragma once

#include "game/motion/tween_helper.h"

namespace game {

class ScaleHelper2 : public TweenHelper {
public:
    const char* typeName() const override { return "ScaleHelper2"; }

protected:
    engine::TweenId startTween() override;
};

}  // namespace game

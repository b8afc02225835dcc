// The privacy note shown before play: one friendly page and a continue button that
// leads to the main menu.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class ConsentPanel : public engine::Behaviour {
public:
    const char* typeName() const override { return "ConsentPanel"; }

    // Continue button.
    void Continue();
};

}  // namespace game

// A way out of every level for a child with no back key (a phone's browser, most
// tablets): a small home button opens a friendly "Go back to the menu?" box; its yes
// picture leads to the level selection, its no picture back to play. A drag in progress
// is let go first, so no tool stays stuck to a finger that is no longer there.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class LevelHome : public engine::Behaviour {
public:
    engine::NodeRef box;  // the question box, inactive until the button is pressed

    const char* typeName() const override { return "LevelHome"; }
    void fields(engine::FieldVisitor& v) override;

    // Button handlers: the home button, and the box's yes and no.
    void Open();
    void Yes();
    void No();
};

}  // namespace game

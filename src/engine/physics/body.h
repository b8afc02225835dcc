// A body marks the triggers of its node and of its subtree as one moving thing: pairs are
// tracked only when a body is involved, and two triggers of the same body never pair.
// Motion is not simulated; the game moves bodies itself and uses them for contacts.
// The enabled flag is not consulted: a body's triggers follow their own flags.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Body : public Component {
public:
    // Kept for inspection and for the scenes that set it; nothing falls here.
    float gravityScale = 1;

    const char* typeName() const override { return "Body"; }
    void describe(nlohmann::json& out) const override;

protected:
    void attached() override;
    void detached() override;
};

}  // namespace engine

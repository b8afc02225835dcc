// Hides the picture of the object it sits on while another object is shown: the girl's
// own hair gives way to the styling hair once the styling area brings it in, and shows
// through the whole spa before that. It only reads `over`; no stage is told.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class GiveWay : public engine::Behaviour {
public:
    engine::NodeRef over;  // while this is active in the tree, our sprite is off

    const char* typeName() const override { return "GiveWay"; }
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
};

}  // namespace game

// A picture mask that takes the shape of the hair in place: the looks the care stages
// leave on her hair (the oil's sheen, the steamer's gloss) show only inside it, so they
// follow the styled hair once the styling area changes her outline, and never hang over
// her face or neck. It only reads `hair`; no stage is told.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class HairOutline : public engine::Behaviour {
public:
    engine::NodeRef hair;  // a sprite whose picture, place and size the mask copies

    const char* typeName() const override { return "HairOutline"; }
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
};

}  // namespace game

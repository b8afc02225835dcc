// Hides the picture of the object it sits on while a dress-up piece is worn over it: her
// own dress gives way to the dress put on, her own shoes to the shoes. It only reads the
// piece's slot, so putting a piece on stays the slot's business alone.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class WornOver : public engine::Behaviour {
public:
    engine::NodeRef piece;  // the girl's slot; while its picture is shown, ours is off

    const char* typeName() const override { return "WornOver"; }
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
};

}  // namespace game

// Brings in the ways on from the dress-up once the girl wears a first piece: until then
// there is nothing to take to the next level or into the album. It watches the girl's
// slots (a slot's picture is shown once a piece is put on) and, once one is, shows its
// objects for good.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class ShownWhenDressed : public engine::Behaviour {
public:
    std::vector<engine::NodeRef> slots;  // the girl's dress-up slots
    std::vector<engine::NodeRef> shows;  // inactive until she wears a piece

    const char* typeName() const override { return "ShownWhenDressed"; }
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
};

}  // namespace game

/*
 * On each update, shows this node's Sprite exactly when the piece's Sprite is disabled or inactive
 * in the tree; if either Sprite is missing, nothing changes.
 */
#include "game/stages/styling/worn_over.h"

#include "engine/core/node.h"
#include "engine/inspect/fields.h"
#include "engine/render/sprite.h"

namespace game {

void WornOver::onUpdate() {
    auto* own = node().get<engine::Sprite>();
    engine::Node* slot = piece.get();
    auto* worn = slot ? slot->get<engine::Sprite>() : nullptr;
    if (own && worn) own->setEnabled(!(worn->enabled() && slot->activeInTree()));
}

void WornOver::fields(engine::FieldVisitor& v) { v.optional("piece", piece); }

}  // namespace game

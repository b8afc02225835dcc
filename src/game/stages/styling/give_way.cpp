/*
 * Each update sets the sprite's enabled flag to the opposite of `over`'s active state, and leaves
 * it unchanged when either one is missing.
 */
#include "game/stages/styling/give_way.h"

#include "engine/core/node.h"
#include "engine/inspect/fields.h"
#include "engine/render/sprite.h"

namespace game {

void GiveWay::onUpdate() {
    auto* sprite = node().get<engine::Sprite>();
    engine::Node* other = over.get();
    if (sprite && other) sprite->setEnabled(!other->activeInTree());
}

void GiveWay::fields(engine::FieldVisitor& v) { v.optional("over", over); }

}  // namespace game

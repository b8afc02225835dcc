#include "game/stages/spa/hair_outline.h"

#include "engine/core/node.h"
#include "engine/inspect/fields.h"
#include "engine/render/mask.h"
#include "engine/render/sprite.h"

namespace game {

void HairOutline::onUpdate() {
    engine::Node* source = hair.get();
    auto* mask = node().get<engine::Mask>();
    auto* sprite = source ? source->get<engine::Sprite>() : nullptr;
    if (!mask || !sprite) return;
    mask->shape = engine::Mask::Shape::Picture;
    if (mask->picture != sprite->picture) mask->picture = sprite->picture;
    mask->size = sprite->size;
    // Written only when the hair moved, so a still outline stays still for the renderer.
    if (node().position() != source->position()) node().setPosition(source->position());
    if (node().localScale() != source->lossyScale()) node().setLocalScale(source->lossyScale());
}

void HairOutline::fields(engine::FieldVisitor& v) { v.optional("hair", hair); }

}  // namespace game

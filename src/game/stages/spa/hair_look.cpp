/*
 * Each update turns one source, a sprite's opacity or playing steam, into a level held within
 * 0..1, then writes that level times `strength` to the sprite on its own node.
 */
#include "game/stages/spa/hair_look.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/render/sprite.h"

namespace game {

void HairLook::onUpdate() {
    float target = shown_;
    // A set `follow` shuts out `growWith`, even if its node has no sprite.
    if (engine::Node* source = follow.get()) {
        if (auto* s = source->get<engine::Sprite>()) target = s->colour.a;
    } else if (engine::Particles* steam = growWith.get()) {
        if (steam->playing() && growTime > 0) target = shown_ + world().deltaTime() / growTime;
    }
    target = std::clamp(target, 0.0f, 1.0f);
    // With `keep`, a level of 0.8 holds when the source drops to 0.3.
    shown_ = keep ? std::max(shown_, target) : target;
    if (auto* look = node().get<engine::Sprite>()) {
        look->colour.a = shown_ * strength;
        look->setEnabled(shown_ > 0);  // a clear look is not drawn (nor masked) at all
    }
}

void HairLook::fields(engine::FieldVisitor& v) {
    v.optional("follow", follow);
    v.optional("growWith", growWith);
    v("strength", strength);
    v("growTime", growTime);
    v("keep", keep);
}

}  // namespace game

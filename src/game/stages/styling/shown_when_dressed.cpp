/*
 * Polls the slots on each update until one holds an enabled Sprite, then activates the inactive
 * nodes in shows and disables itself.
 */
#include "game/stages/styling/shown_when_dressed.h"

#include "engine/core/node.h"
#include "engine/inspect/fields.h"
#include "engine/render/sprite.h"

namespace game {

void ShownWhenDressed::onUpdate() {
    bool dressed = false;
    // An unresolved slot, or one without a Sprite, counts as bare.
    for (const engine::NodeRef& slot : slots)
        if (engine::Node* n = slot.get())
            if (auto* worn = n->get<engine::Sprite>(); worn && worn->enabled()) dressed = true;
    if (!dressed) return;
    for (const engine::NodeRef& shown : shows)
        if (engine::Node* n = shown.get(); n && !n->active()) n->setActive(true);
    // Shown for good: nothing more to watch.
    setEnabled(false);
}

void ShownWhenDressed::fields(engine::FieldVisitor& v) {
    v("slots", slots);
    v.optional("shows", shows);
}

}  // namespace game

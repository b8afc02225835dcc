/*
 * Derives a 0 to 1 zoom from the hand's scale each frame and drives two sprites with it. The shade
 * follows the zoom directly, while the ring waits for its second half and copies the nail's pose.
 * No state is kept between frames.
 */
#include "game/stages/nails/close_up_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/inspect/fields.h"

namespace game {

float CloseUpFocus::zoom() const {
    const NailStages* l = level.get();
    if (!l || !l->hand || l->nailCounter < 0 || size_t(l->nailCounter) >= l->handScale.size()) return 0;
    float closeUp = l->handScale[size_t(l->nailCounter)].x;
    // Keeps the divisor above zero. With overview 0.7 and close-up 1.7, a hand at 1.2 gives 0.5.
    if (closeUp <= overviewScale) return 0;
    return std::clamp((l->hand->localScale().x - overviewScale) / (closeUp - overviewScale), 0.0f, 1.0f);
}

void CloseUpFocus::onUpdate() {
    float z = zoom();
    if (engine::Sprite* s = shade.get()) s->setAlpha(shadeAlpha * z);
    engine::Sprite* ring = glow.get();
    if (!ring) return;
    const NailStages* l = level.get();
    engine::Node* nail = nullptr;
    if (l && l->nailCounter >= 0 && size_t(l->nailCounter) < l->nails.size()) nail = l->nails[size_t(l->nailCounter)].get();
    // Only once the zoom is well under way, so the ring never flies across the hand.
    float shown = std::clamp(2 * z - 1, 0.0f, 1.0f);
    // Zoom 0.5 gives alpha 0, and 0.75 gives 0.5.
    ring->setAlpha(nail ? shown : 0);
    if (!nail) return;
    engine::Node& n = ring->node();
    n.setPosition(nail->position());
    n.setRotation(nail->rotation());
    // Absolute values keep a mirrored nail's negative scale from flipping the ring.
    engine::Vec3 s = nail->lossyScale();
    n.setLocalScale({std::fabs(s.x), std::fabs(s.y), 1});
}

void CloseUpFocus::fields(engine::FieldVisitor& v) {
    v("overviewScale", overviewScale);
    v("shadeAlpha", shadeAlpha);
}

}  // namespace game

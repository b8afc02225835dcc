// The hand's two poses, written once for every nail stage: the overview that shows all
// five nails, and the close-up of one nail. Turns are given in the world, so the
// parent's own turn is taken off the local target.
#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/tweens/tweens.h"
#include "game/stages/nails/nail_stages.h"
#include "game/ui/button_number.h"

namespace game {

namespace {

void turnInWorld(engine::Tweens& tweens, engine::Node& node, float degrees, float duration) {
    float parentTurn = node.parent() ? node.parent()->rotation().z : 0;
    tweens.rotateTo(node, {0, 0, degrees - parentTurn}, {.duration = duration});
}

}  // namespace

void NailStages::overviewPose() {
    engine::Tweens& tweens = world().tweens();
    tweens.moveLocalTo(*hand, {-5.53f, -3.78f, 0}, {.duration = 1.3f, .ease = engine::Ease::InCubic});
    tweens.scaleTo(*hand, {0.7f, 0.7f, 0}, {.duration = 1.3f, .ease = engine::Ease::InCubic});
    turnInWorld(tweens, *hand, 0, 2.2f);
}

void NailStages::closeUpPose(int n) {
    engine::Vec3 at = engine::at(handPos, n, "handPos");
    engine::Vec3 size = engine::at(handScale, n, "handScale");
    float turn = engine::at(handRot, n, "handRot");
    engine::Tweens& tweens = world().tweens();
    tweens.moveLocalTo(*hand, at, {.duration = 1.3f, .ease = engine::Ease::InCubic});
    tweens.scaleTo(*hand, size, {.duration = 1.3f, .ease = engine::Ease::InCubic});
    turnInWorld(tweens, *hand, turn, 1.5f);
}

int NailStages::markedNail(const engine::Node& marker) {
    int n = buttonNumber(marker);
    (void)*engine::at(nails, n, "nails");
    (void)engine::at(handPos, n, "handPos");
    (void)engine::at(handScale, n, "handScale");
    (void)engine::at(handRot, n, "handRot");
    return n;
}

}  // namespace game

/*
 * Moves the effect object to the pointer in the frame a press begins and starts its particles; in
 * other frames it returns at once and leaves point at the last press.
 */
#include "game/shell/touch_effect.h"

#include "engine/core/scene_fault.h"
#include "engine/effects/particles.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"

namespace game {

void playTouchEffect(engine::World& world, engine::Vec3& point, const engine::NodeRef& fingerEffect) {
    if (!world.input().pointerWentDown()) return;
    point = world.pointer().worldPointer();
    point.z = 0;
    fingerEffect->setPosition(point);
    auto* particles = fingerEffect->get<engine::Particles>();
    if (!particles) throw engine::SceneFault("FingerEffect " + fingerEffect->path() + " has no Particles");
    particles->play();
}

}  // namespace game

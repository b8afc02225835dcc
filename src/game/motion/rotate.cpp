/*
 * Adds to the local z angle in each physics step: speed 1 gives 50 degrees per second.
 */
#include "game/motion/rotate.h"

#include "engine/core/node.h"
#include "engine/inspect/fields.h"

namespace game {

void Rotate::onPhysicsStep() {
    engine::Vec3 r = node().localRotation();
    r.z += speed;
    node().setLocalRotation(r);
}

void Rotate::fields(engine::FieldVisitor& v) { v("speed", speed); }

}  // namespace game

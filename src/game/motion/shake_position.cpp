/*
 * Enabling starts a routine that punches the object, waits and repeats until disabling stops it.
 */
#include "game/motion/shake_position.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/tweens/tweens.h"

namespace game {

void ShakePosition::onEnable() {
    isRunning = true;
    world().tweens().resume(node());
    startRoutine(Waitt(), "Waitt");
}

void ShakePosition::onDisable() {
    isRunning = false;
    world().tweens().pause(node());
    // Clearing the flag alone is not enough: re-enabled within the 2 s wait, the old routine would
    // wake to a true flag and run beside the new one.
    stopRoutine("Waitt");
}

engine::Routine ShakePosition::Waitt() {
    while (isRunning) {
        world().tweens().punchPosition(node(), {0, 0.5f, 0}, {.duration = 1.0f});
        co_await engine::wait(2.0f);
    }
}

void ShakePosition::fields(engine::FieldVisitor& v) { v("isRunning", isRunning); }

void ShakePosition::routines(engine::RoutineTable& t) {
    t.add("Waitt", [this] { return Waitt(); });
}

}  // namespace game

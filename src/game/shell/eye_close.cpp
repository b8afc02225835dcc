/*
 * Shows the closed eye for 0.4 s after every 2 s without it, a cycle of 2.4 s.
 */
#include "game/shell/eye_close.h"

#include "engine/core/world.h"
#include "engine/inspect/fields.h"

namespace game {

void EyeClose::onStart() { startRoutine(std::string("CloseEye")); }

engine::Routine EyeClose::CloseEye() {
    co_await engine::wait(2.0f);
    closeEye->setActive(true);
    co_await engine::wait(0.4f);
    closeEye->setActive(false);
    // The next blink is started by name, which routines() maps to a fresh coroutine.
    startRoutine(std::string("CloseEye"));
}

void EyeClose::fields(engine::FieldVisitor& v) { v("closeEye", closeEye); }

void EyeClose::routines(engine::RoutineTable& t) {
    t.add("CloseEye", [this] { return CloseEye(); });
}

}  // namespace game

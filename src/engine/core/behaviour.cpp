/*
 * Passes a script's activation changes to its own hooks through the World, and its routine
 * requests to the World's scheduler.
 */
#include "engine/core/behaviour.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/routines/routine_scheduler.h"

namespace engine {

void Behaviour::becameActive() {
    world().invoke(this, "onEnable", [this] { onEnable(); });
}

void Behaviour::becameInactive() {
    world().invoke(this, "onDisable", [this] { onDisable(); });
}

void Behaviour::startRoutine(Routine routine, std::string name) {
    world().routines().start(*this, std::move(routine), std::move(name));
}

bool Behaviour::startRoutine(const std::string& name) {
    // The table is filled afresh on each call and `make` points into it, so the routine is made
    // while the table still exists. Of two entries with the same name, the first is started.
    RoutineTable table;
    routines(table);
    if (auto* make = table.find(name)) {
        startRoutine((*make)(), name);
        return true;
    }
    world().reportFault(this, "start routine", "there is no routine named '" + name + "'");
    return false;
}

void Behaviour::stopRoutine(const std::string& name) { world().routines().stop(*this, name); }
void Behaviour::stopAllRoutines() { world().routines().stopAll(*this); }

}  // namespace engine

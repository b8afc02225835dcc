/*
 * Drives coroutines through a list of records that hold their handles. Starting and resuming both
 * go through step(), which runs a body to its next suspension and frees the frame once it has
 * finished, failed or been stopped. Stopping marks a record and, unless its body is executing,
 * frees the frame at once. Dead records stay in the list until compact() runs at the end of a
 * resume pass, so indices hold while bodies run.
 */
#include "engine/routines/routine_scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene_fault.h"
#include "engine/core/time_margin.h"
#include "engine/core/world.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::start(Behaviour& owner, Routine routine, std::string name) {
    Routine::Handle h = routine.release();
    if (!h) return;
    // A routine started on an inactive object does not run (and is dropped at once).
    if (!owner.node().activeInTree() || owner.node().destroyPending()) {
        h.destroy();
        world_.reportFault(&owner, "start routine " + name, "the object is inactive");
        return;
    }
    records_.push_back({h, &owner, std::move(name)});
    // The body's first wait reads this clock inside step(), so it is set beforehand: wait(0.5f)
    // begun at time 2.0 wakes at 2.5.
    RoutineClock::now = world_.time();
    RoutineClock::frame = world_.frame();
    step(records_.size() - 1);
}

bool RoutineScheduler::step(size_t index) {
    Routine::Handle h = records_[index].handle;
    // While this is set, stop() only marks the record; the frame is destroyed below, once resume()
    // has returned.
    records_[index].executing = true;
    h.resume();
    // `records_` may have grown while the body ran: index again.
    Record& r = records_[index];
    r.executing = false;
    if (h.promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        world_.reportFault(r.owner, "routine " + (r.name.empty() ? std::string("(unnamed)") : r.name), what);
        r.stopped = true;
    }
    // final_suspend keeps a finished frame alive, so it has to be destroyed here.
    if (h.done()) r.stopped = true;
    if (r.stopped) {
        h.destroy();
        r.handle = {};
        return false;
    }
    return true;
}

void RoutineScheduler::stop(const Behaviour& owner, const std::string& name) {
    for (auto& r : records_) {
        if (r.owner != &owner || r.stopped || (!name.empty() && r.name != name)) continue;
        r.stopped = true;
        if (!r.executing && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void RoutineScheduler::stopAll(const Behaviour& owner) { stop(owner, {}); }

void RoutineScheduler::resumeDue(double now, uint64_t frame) {
    RoutineClock::now = now;
    RoutineClock::frame = frame;
    constexpr double kEpsilon = kTimeMargin;  // 6 frames of 1/60 s make 0.1 s
    // Routines started by a body during this pass land past this count; start() has already run
    // them to their first wait.
    size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = records_[i];
        if (r.stopped || !r.handle) continue;
        const RoutinePromise& p = r.handle.promise();
        if (frame < p.wakeFrame || now + kEpsilon < p.wakeTime) continue;
        step(i);
    }
    compact();
}

void RoutineScheduler::compact() {
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const Record& r) { return r.stopped && !r.executing && !r.handle; }),
                   records_.end());
}

// A null owner or an empty name matches everything.
size_t RoutineScheduler::count(const Behaviour* owner, const std::string& name) const {
    size_t n = 0;
    for (auto& r : records_)
        if (!r.stopped && (!owner || r.owner == owner) && (name.empty() || r.name == name)) ++n;
    return n;
}

void RoutineScheduler::clear() {
    for (auto& r : records_)
        if (r.handle && !r.executing) r.handle.destroy();
    records_.clear();
}

}  // namespace engine

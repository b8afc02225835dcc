// Runs the timed routines of every behaviour. Routines are kept in start order and
// resumed in that order, once per frame after the behaviours' updates. A routine that
// stops itself (or whose owner is deactivated while it runs) is destroyed only after
// it suspends: a coroutine frame is never destroyed while it executes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routines/routine.h"

namespace engine {

class Behaviour;
class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    // Registers the routine under `owner` and runs it up to its first suspension.
    void start(Behaviour& owner, Routine routine, std::string name);
    // Stops every running instance started on `owner` under `name` (all when name is empty).
    void stop(const Behaviour& owner, const std::string& name);
    void stopAll(const Behaviour& owner);
    // Resumes every routine whose wait is over at this time and frame.
    void resumeDue(double now, uint64_t frame);
    // Running (not stopped) instances, optionally those of one owner and name.
    size_t count(const Behaviour* owner = nullptr, const std::string& name = {}) const;
    void clear();

private:
    struct Record {
        Routine::Handle handle;
        const Behaviour* owner;
        std::string name;
        bool stopped = false;
        bool executing = false;
    };
    // Resumes one record; returns false when it has finished or faulted.
    bool step(size_t index);
    void compact();

    World& world_;
    std::vector<Record> records_;
};

}  // namespace engine

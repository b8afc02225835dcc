// Trigger contacts, owned by the World: which pairs of triggers overlap at each fixed
// physics step, reported as begin / continue / end calls on the behaviours of both nodes.
//
// Each step compares this step's overlapping pairs with the last step's, both sorted by
// the triggers' serials, so events come in a fixed order every run: all ends, then all
// begins, then all continues, each in pair order (ends first, so a tool sliding from one
// zone into the next leaves the old one before it enters the new one). The broad phase
// (trigger_proxies.h) is a pair of Box2D dynamic trees; only triggers that belong to a
// body query them, and a proxy moves only when its node's world transform or its own
// shape changed.
//
// Events are dispatched after the whole step is computed, by serial and node id rather
// than pointer, so a handler may disable triggers, deactivate or destroy nodes freely.
// A trigger leaving the world (destroyed, or its component removed) ends its contacts at
// that moment, while it still exists, so the other side is told.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/trigger.h"

namespace engine {

class World;

class ContactTracker {
public:
    explicit ContactTracker(World& world);
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // One physics step: refresh moved shapes, find overlaps, dispatch the events.
    void step();

    // Every enabled trigger on an active node whose shape contains the point, in serial
    // order; the pointers are valid until the end of the frame.
    std::vector<Trigger*> triggersAt(Vec2 worldPoint) const;

    // As of the last step.
    bool touching(const Trigger& a, const Trigger& b) const;
    size_t contactCount() const;

    // Checks the broad phase and the bookkeeping against each other; throws
    // std::logic_error naming the first inconsistency.
    void validate() const;

    // Forgets every contact without telling anyone and empties the broad phase; the
    // triggers stay registered, and those still overlapping begin again at the next step.
    void clear();

private:
    friend class Trigger;
    friend class Body;
    void add(Trigger& trigger);
    void remove(Trigger& trigger);
    void bodiesChanged();

    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace engine

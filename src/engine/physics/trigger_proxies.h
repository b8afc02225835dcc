// The broad phase of trigger contacts, private to the physics folder: every registered
// trigger, its world shape as of the last refresh, and two Box2D dynamic trees. Triggers
// without a body (the many targets, which rarely move) live in the still tree and never
// query; triggers with a body (the few tools) live in the moving tree and query both.
// A tool keeps the still tree's answer for its fat box until either changes, so a tool
// gliding inside its fat box over a still field does not walk the still tree.
// Slots stay put while a trigger is registered, so the trees hold slot numbers.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/trigger.h"
#include "engine/physics/trigger_shape.h"

namespace engine {

// What the broad phase knows of one trigger. `fresh` means the cached stamp, offset,
// extent and shape describe the trigger as it is now; a trigger that is not active and
// enabled has no proxy and is not fresh, so it is rebuilt when it comes back. What the
// refresh reads of every trigger at every step comes first, in one cache line.
struct alignas(64) TriggerSlot {
    Trigger* trigger = nullptr;  // null: a free slot
    uint64_t stamp = 0;
    Vec2 offset{}, extent{};
    uint64_t bodyVersion = 0;
    bool fresh = false;
    int tree = 0;                // kStill or kMoving while it has a proxy
    int32_t proxy = b2_nullNode;
    uint64_t serial = 0;
    uint64_t bodySerial = 0;     // 0: no body
    b2AABB aabb{};               // tight box of the current shape
    // With a body: the still triggers whose fat boxes overlap this one's fat box, as of
    // the still tree's version `nearbyVersion` (0: to be asked again).
    std::vector<int32_t> nearby;
    uint64_t nearbyVersion = 0;
};

class TriggerProxies {
public:
    static constexpr int kStill = 0, kMoving = 1;

    void add(Trigger& trigger);
    void remove(Trigger& trigger);
    // A Body came or went somewhere: every trigger looks for its body again.
    void bodiesChanged() { ++bodyVersion_; }

    // Brings every proxy up to date; cheap for triggers whose node did not move.
    void refresh();

    // Calls fn(a, b) once for every overlapping pair with a body on at least one side and
    // not the same body on both. Order follows the trees; the caller sorts.
    template <class Fn>
    void forEachOverlap(Fn&& fn);
    // Calls fn(slot) for every trigger whose shape contains the point.
    template <class Fn>
    void forEachAt(Vec2 point, Fn&& fn) const;

    const TriggerSlot& slot(int32_t index) const { return slots_[size_t(index)]; }
    // Drops every proxy; the triggers stay registered and are rebuilt at the next refresh.
    void clear();
    // Throws std::logic_error naming the first inconsistency.
    void validate() const;

private:
    void dropProxy(TriggerSlot& s);
    void placeProxy(TriggerSlot& s, size_t index, const b2AABB& box);
    void findNearby(TriggerSlot& s);
    template <class Fn>
    struct PairQuery;
    template <class Fn>
    struct PointQuery;

    std::vector<TriggerSlot> slots_;
    std::vector<TriggerShape> shapes_;  // beside `slots_`: touched only to rebuild or test
    std::vector<int32_t> free_;
    std::vector<int32_t> moving_;  // the slots in the moving tree: few, among many still ones
    b2DynamicTree trees_[2];
    uint64_t bodyVersion_ = 1;
    uint64_t stillVersion_ = 1;  // changes whenever a fat box in the still tree changes
};

// Tests one candidate pair: tight boxes first, then the shapes.
template <class Fn>
struct TriggerProxies::PairQuery {
    const TriggerProxies& p;
    const TriggerSlot& self;
    const TriggerShape& shape;
    Fn& fn;
    void test(size_t index) {
        const TriggerSlot& other = p.slots_[index];
        if (b2TestOverlap(self.aabb, other.aabb) && shape.overlaps(p.shapes_[index])) fn(self, other);
    }
    // Called by the moving tree.
    bool QueryCallback(int32_t proxy) {
        auto index = size_t(reinterpret_cast<uintptr_t>(p.trees_[kMoving].GetUserData(proxy)));
        const TriggerSlot& other = p.slots_[index];
        // Both sides of a pair of bodies query; the one with the lower serial reports it.
        if (other.bodySerial != self.bodySerial && other.serial > self.serial) test(index);
        return true;
    }
};

template <class Fn>
void TriggerProxies::forEachOverlap(Fn&& fn) {
    for (int32_t i : moving_) {
        TriggerSlot& s = slots_[size_t(i)];
        if (s.nearbyVersion != stillVersion_) findNearby(s);
        PairQuery<Fn> query{*this, s, shapes_[size_t(i)], fn};
        for (int32_t index : s.nearby) query.test(size_t(index));
        trees_[kMoving].Query(&query, s.aabb);
    }
}

template <class Fn>
struct TriggerProxies::PointQuery {
    const TriggerProxies& p;
    int tree;
    Vec2 point;
    Fn& fn;
    bool QueryCallback(int32_t proxy) {
        auto index = int32_t(reinterpret_cast<uintptr_t>(p.trees_[tree].GetUserData(proxy)));
        if (p.shapes_[size_t(index)].contains(point)) fn(index);
        return true;
    }
};

template <class Fn>
void TriggerProxies::forEachAt(Vec2 point, Fn&& fn) const {
    b2AABB box;
    box.lowerBound = box.upperBound = b2Vec2(point.x, point.y);
    for (int tree : {kStill, kMoving}) {
        PointQuery<Fn> query{*this, tree, point, fn};
        trees_[tree].Query(&query, box);
    }
}

}  // namespace engine

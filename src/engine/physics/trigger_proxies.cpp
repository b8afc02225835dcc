/*
 * Gives each registered trigger a slot and, while it is live and has a shape, a proxy in one of
 * two Box2D trees: moving when it has a body, still otherwise. refresh() reads the triggers and
 * touches a tree only where something changed. findNearby() caches, for a moving proxy, the still
 * slots whose fat boxes overlap its own, and stillVersion_ rises with changes to the still tree so
 * that those caches are known to be outdated. The slot index ties trigger, shape and proxy
 * together, so slots are reused and never erased.
 */
#include "engine/physics/trigger_proxies.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "engine/physics/body.h"

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::logic_error("ContactTracker: " + what); }

// The pointer carries the slot index itself and must not be dereferenced. An index stays good when
// slots_ grows and its elements move in memory.
void* slotData(size_t index) { return reinterpret_cast<void*>(uintptr_t(index)); }

// Component::isActiveAndEnabled, spelled out with inline reads: this runs for every
// trigger at every step.
bool live(const Trigger& t) {
    const Node& n = t.node();
    return t.enabled() && !t.destroyPending() && n.activeInTree() && !n.destroyPending();
}

// Bit for bit, which is cheaper than comparing floats; a size that is not a number then
// counts as unchanged, and it still has no shape. (memcmp: the web build's standard
// library has no std::bit_cast.)
bool sameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof(Vec2)) == 0; }

}  // namespace

// Takes a freed index first, otherwise grows slots_ and shapes_ together so that one index serves
// both. No proxy is made here; that waits for refresh().
void TriggerProxies::add(Trigger& trigger) {
    size_t index;
    if (!free_.empty()) {
        index = size_t(free_.back());
        free_.pop_back();
    } else {
        index = slots_.size();
        slots_.emplace_back();
        shapes_.emplace_back();
    }
    slots_[index] = TriggerSlot{};
    slots_[index].trigger = &trigger;
    slots_[index].serial = trigger.serial();
    trigger.slot_ = int32_t(index);
}

void TriggerProxies::remove(Trigger& trigger) {
    if (trigger.slot_ < 0) return;
    TriggerSlot& s = slots_[size_t(trigger.slot_)];
    // The proxy goes first, because resetting the slot loses the handle and the tree needed to
    // destroy it.
    dropProxy(s);
    s = TriggerSlot{};
    free_.push_back(trigger.slot_);
    trigger.slot_ = -1;
}

void TriggerProxies::dropProxy(TriggerSlot& s) {
    if (s.proxy == b2_nullNode) return;
    trees_[s.tree].DestroyProxy(s.proxy);
    s.proxy = b2_nullNode;
    // Cached neighbour lists may name this slot, so a removal from the still tree outdates them
    // all.
    if (s.tree == kStill) ++stillVersion_;
    else std::erase(moving_, int32_t(&s - slots_.data()));
    s.nearbyVersion = 0;
}

void TriggerProxies::refresh() {
    for (TriggerSlot& s : slots_) {  // nothing below adds or removes a trigger
        if (!s.trigger) continue;
        const Trigger& t = *s.trigger;
        if (!live(t)) {
            dropProxy(s);
            // Forces a full update once the trigger is live again, even if its transform and size
            // are the same as before.
            s.fresh = false;
            continue;
        }
        uint64_t stamp = t.node().transformStamp();
        Vec2 extent = t.extent();
        bool changed = !s.fresh || stamp != s.stamp || !sameBits(extent, s.extent) || !sameBits(t.offset, s.offset);
        bool rehome = false;
        // A new parent changes the stamp, so ancestry is looked at again only then.
        if (changed || s.bodyVersion != bodyVersion_) {
            Body* body = t.body();
            uint64_t serial = body ? body->serial() : 0;
            // Compared before bodySerial is overwritten. Only gaining or losing a body changes the
            // tree: serial 0 to 7 rehomes, while 7 to 9 just records the new owner.
            rehome = (serial != 0) != (s.bodySerial != 0);
            s.bodySerial = serial;
            s.bodyVersion = bodyVersion_;
        }
        if (!changed && !rehome) continue;
        s.fresh = true;
        s.stamp = stamp;
        s.extent = extent;
        s.offset = t.offset;
        auto i = size_t(&s - slots_.data());
        TriggerShape& shape = shapes_[i];
        if (rehome) dropProxy(s);  // it moves to the other tree
        // A trigger without a shape keeps fresh set, so its shape is not computed again until
        // something changes.
        if (!t.worldShape(shape)) {
            dropProxy(s);
            continue;
        }
        placeProxy(s, i, shape.aabb());
    }
}

void TriggerProxies::placeProxy(TriggerSlot& s, size_t index, const b2AABB& box) {
    bool reinserted = true;
    if (s.proxy == b2_nullNode) {
        // The tree is chosen only when a proxy is created, which is why refresh() drops a rehomed
        // proxy before coming here.
        s.tree = s.bodySerial ? kMoving : kStill;
        s.proxy = trees_[s.tree].CreateProxy(box, slotData(index));
        if (s.tree == kMoving) moving_.push_back(int32_t(index));
    } else {
        // The last argument is how far the centre moved, which Box2D uses to stretch the fat box
        // ahead of the motion. s.aabb must therefore still hold the previous box at this point.
        reinserted = trees_[s.tree].MoveProxy(s.proxy, box, box.GetCenter() - s.aabb.GetCenter());
    }
    s.aabb = box;
    // Box2D left the fat box as it was, so the overlaps between fat boxes, and the lists cached
    // from them, still hold.
    if (!reinserted) return;
    if (s.tree == kStill) ++stillVersion_;
    else s.nearbyVersion = 0;
}

void TriggerProxies::findNearby(TriggerSlot& s) {
    struct Collect {
        const b2DynamicTree& tree;
        std::vector<int32_t>& out;
        bool QueryCallback(int32_t proxy) {
            out.push_back(int32_t(reinterpret_cast<uintptr_t>(tree.GetUserData(proxy))));
            return true;
        }
    } collect{trees_[kStill], s.nearby};
    s.nearby.clear();
    // Queries with the fat box rather than the exact one, so the list stays good while the shape
    // moves inside it. The slot must have a proxy in the moving tree.
    trees_[kStill].Query(&collect, trees_[kMoving].GetFatAABB(s.proxy));
    s.nearbyVersion = stillVersion_;
}

void TriggerProxies::clear() {
    for (TriggerSlot& s : slots_) {
        dropProxy(s);
        // Triggers keep their slots; the next refresh() sees them as changed and places the live
        // ones again.
        s.fresh = false;
    }
}

void TriggerProxies::validate() const {
    size_t proxies[2] = {0, 0};
    for (size_t i = 0; i < slots_.size(); ++i) {
        const TriggerSlot& s = slots_[i];
        if (!s.trigger) {
            if (s.proxy != b2_nullNode) fail("free slot " + std::to_string(i) + " has a proxy");
            continue;
        }
        std::string name = "trigger " + std::to_string(s.serial);
        if (s.trigger->slot_ != int32_t(i)) fail(name + " does not know its slot " + std::to_string(i));
        if (s.trigger->serial() != s.serial) fail(name + " changed serial");
        if (s.proxy == b2_nullNode) continue;
        if (s.tree != (s.bodySerial ? kMoving : kStill)) fail(name + " is in the wrong tree");
        auto listed = std::count(moving_.begin(), moving_.end(), int32_t(i));
        if (listed != (s.tree == kMoving ? 1 : 0))
            fail(name + " is listed " + std::to_string(listed) + " times among the moving triggers");
        ++proxies[s.tree];
        if (trees_[s.tree].GetUserData(s.proxy) != slotData(i)) fail(name + "'s proxy belongs to another slot");
        if (!trees_[s.tree].GetFatAABB(s.proxy).Contains(s.aabb)) fail(name + "'s proxy does not contain its shape");
        if (!s.fresh) fail(name + " has a proxy but no current shape");
        // Only a list that claims to be current is checked. The expected count comes from testing
        // every slot directly, without the tree query that built the list.
        if (s.tree == kMoving && s.nearbyVersion == stillVersion_) {
            const b2AABB& fat = trees_[kMoving].GetFatAABB(s.proxy);
            size_t overlapping = 0;
            for (const TriggerSlot& o : slots_)
                if (o.proxy != b2_nullNode && o.tree == kStill && b2TestOverlap(trees_[kStill].GetFatAABB(o.proxy), fat))
                    ++overlapping;
            for (int32_t k : s.nearby) {
                const TriggerSlot& o = slots_[size_t(k)];
                if (o.proxy == b2_nullNode || o.tree != kStill || !b2TestOverlap(trees_[kStill].GetFatAABB(o.proxy), fat))
                    fail(name + " keeps a stale neighbour in slot " + std::to_string(k));
            }
            if (overlapping != s.nearby.size()) fail(name + " misses neighbours");
        }
    }
    // Goes the other way from the loop above, from tree to slots, and so finds a proxy that its
    // slot no longer refers to.
    struct CountAll {
        const TriggerProxies& p;
        int tree;
        size_t count = 0;
        bool QueryCallback(int32_t proxy) {
            auto index = size_t(reinterpret_cast<uintptr_t>(p.trees_[tree].GetUserData(proxy)));
            if (index >= p.slots_.size() || p.slots_[index].proxy != proxy || p.slots_[index].tree != tree)
                fail("a tree holds a proxy that no registered trigger owns");
            ++count;
            return true;
        }
    };
    b2AABB everything;
    everything.lowerBound.Set(-1e30f, -1e30f);
    everything.upperBound.Set(1e30f, 1e30f);
    // Each slot with a moving proxy was already found listed exactly once, so a different length
    // means an extra entry.
    if (moving_.size() != proxies[kMoving]) fail("the moving list holds a slot without a moving proxy");
    for (int tree : {kStill, kMoving}) {
        CountAll all{*this, tree};
        trees_[tree].Query(&all, everything);
        if (all.count != proxies[tree])
            fail("a tree holds " + std::to_string(all.count) + " proxies for " + std::to_string(proxies[tree]) +
                 " triggers");
        if (proxies[tree] > 0) trees_[tree].Validate();  // Box2D's own check trips over an empty tree
    }
}

}  // namespace engine

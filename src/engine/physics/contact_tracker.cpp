#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/trigger_shape.h"

namespace engine {

namespace {

// What the tracker knows of one registered trigger. `fresh` means the cached stamp,
// offset, extent and shape describe the trigger as it is now; a trigger that is not
// active and enabled has no proxy and is not fresh, so it is rebuilt when it returns.
struct Entry {
    Trigger* trigger = nullptr;
    uint64_t serial = 0;
    int32_t proxy = b2_nullNode;
    bool fresh = false;
    uint64_t stamp = 0;
    Vec2 offset{}, extent{};
    uint64_t bodySerial = 0;  // 0: no body
    uint64_t bodyVersion = 0;
    b2AABB aabb{};            // tight box of the current shape
};

// One side of a contact, held by serial and node id so that nothing dangles when a
// handler changes the world. The epoch tells a continuing contact from a new one.
struct Side {
    uint64_t serial = 0;
    NodeId node{};
    uint32_t epoch = 0;
    uint64_t body = 0;  // the body's serial when the pair was found; for validate()
};

struct Contact {
    Side lo, hi;  // lo.serial < hi.serial
};

int comparePairs(const Contact& a, const Contact& b) {
    if (a.lo.serial != b.lo.serial) return a.lo.serial < b.lo.serial ? -1 : 1;
    if (a.hi.serial != b.hi.serial) return a.hi.serial < b.hi.serial ? -1 : 1;
    return 0;
}

enum class Phase { Begin, Continue, End };

struct Event {
    Phase phase;
    Side a, b;
};

struct PhaseLists {
    std::vector<Event> ends, begins, continues;
    void clear() { ends.clear(); begins.clear(); continues.clear(); }
};

Side sideOf(const Trigger& t) { return {t.serial(), t.node().id(), 0, 0}; }

[[noreturn]] void fail(const std::string& what) { throw std::logic_error("ContactTracker: " + what); }

}  // namespace

struct ContactTracker::State {
    explicit State(World& w) : world(w) {}
    World& world;
    b2DynamicTree tree;
    std::vector<Entry> entries;
    std::vector<TriggerShape> shapes;  // beside `entries`: touched only to rebuild or test
    std::vector<Contact> contacts;     // as of the last step, sorted
    std::vector<Contact> found;        // scratch for the step being computed
    PhaseLists scratch;                // kept between steps so a step does not allocate
    uint64_t bodyVersion = 1;

    void dropProxy(Entry& e) {
        if (e.proxy != b2_nullNode) tree.DestroyProxy(e.proxy);
        e.proxy = b2_nullNode;
    }

    // Brings every proxy up to date: cheap for triggers whose node did not move.
    void refresh() {
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            Trigger& t = *e.trigger;
            if (!t.isActiveAndEnabled()) {
                dropProxy(e);
                e.fresh = false;
                continue;
            }
            uint64_t stamp = t.node().transformStamp();
            Vec2 extent = t.extent();
            bool changed = !e.fresh || stamp != e.stamp || !(extent == e.extent) || !(t.offset == e.offset);
            if (changed || e.bodyVersion != bodyVersion) {
                Body* body = t.body();
                e.bodySerial = body ? body->serial() : 0;
                e.bodyVersion = bodyVersion;
            }
            if (!changed) continue;
            e.fresh = true;
            e.stamp = stamp;
            e.extent = extent;
            e.offset = t.offset;
            TriggerShape& shape = shapes[i];
            if (!t.worldShape(shape)) {
                dropProxy(e);
                continue;
            }
            b2AABB box = shape.aabb();
            if (e.proxy == b2_nullNode) e.proxy = tree.CreateProxy(box, &t);
            else tree.MoveProxy(e.proxy, box, box.GetCenter() - e.aabb.GetCenter());
            e.aabb = box;
        }
    }

    const Entry& entryOf(int32_t proxy) const {
        return entries[size_t(static_cast<Trigger*>(tree.GetUserData(proxy))->slot_)];
    }

    // Called by the tree for each proxy near a body's trigger.
    struct PairQuery {
        State& s;
        const Entry& self;
        bool QueryCallback(int32_t proxy) {
            const Entry& other = s.entryOf(proxy);
            if (&other == &self || other.bodySerial == self.bodySerial) return true;
            // Two triggers with bodies both query; the one with the lower serial reports the pair.
            if (other.bodySerial != 0 && other.serial < self.serial) return true;
            if (!b2TestOverlap(self.aabb, other.aabb)) return true;
            if (!s.shapes[size_t(self.trigger->slot_)].overlaps(s.shapes[size_t(other.trigger->slot_)])) return true;
            Side a{self.serial, self.trigger->node().id(), self.trigger->epoch_, self.bodySerial};
            Side b{other.serial, other.trigger->node().id(), other.trigger->epoch_, other.bodySerial};
            s.found.push_back(a.serial < b.serial ? Contact{a, b} : Contact{b, a});
            return true;
        }
    };

    void findContacts() {
        found.clear();
        for (const Entry& e : entries) {
            if (e.proxy == b2_nullNode || e.bodySerial == 0) continue;
            PairQuery query{*this, e};
            tree.Query(&query, e.aabb);
        }
        std::sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) { return comparePairs(a, b) < 0; });
    }

    // Compares `found` with `contacts`: ends, begins and continues, each in pair order.
    void compare(PhaseLists& out) const {
        size_t i = 0, j = 0;
        while (i < contacts.size() || j < found.size()) {
            int order = i == contacts.size() ? 1 : j == found.size() ? -1 : comparePairs(contacts[i], found[j]);
            if (order < 0) {
                const Contact& c = contacts[i++];
                out.ends.push_back({Phase::End, c.lo, c.hi});
            } else if (order > 0) {
                const Contact& c = found[j++];
                out.begins.push_back({Phase::Begin, c.lo, c.hi});
            } else {
                const Contact &was = contacts[i++], &now = found[j++];
                if (was.lo.epoch == now.lo.epoch && was.hi.epoch == now.hi.epoch) {
                    out.continues.push_back({Phase::Continue, now.lo, now.hi});
                } else {
                    out.ends.push_back({Phase::End, was.lo, was.hi});
                    out.begins.push_back({Phase::Begin, now.lo, now.hi});
                }
            }
        }
    }

    // The trigger a side names, or null when it is gone. A trigger being removed is still
    // in its node's list (flagged destroyed) and may be named as the other side.
    Trigger* resolve(const Side& side) const {
        Node* n = world.resolve(side.node);
        if (!n) return nullptr;
        for (auto& c : n->components())
            if (c->serial() == side.serial) return dynamic_cast<Trigger*>(c.get());
        return nullptr;
    }

    // Every behaviour on `self`'s node hears about `other`. Everything is looked up again
    // before each call, because the previous handler may have changed the world.
    void deliverTo(const Side& self, const Side& other, Phase phase) const {
        Node* n = world.resolve(self.node);
        if (!n) return;
        size_t count = n->components().size();  // behaviours added by a handler wait for the next event
        for (size_t i = 0; i < count; ++i) {
            n = world.resolve(self.node);
            if (!n || !n->activeInTree() || n->destroyPending() || i >= n->components().size()) return;
            auto* b = dynamic_cast<Behaviour*>(n->components()[i].get());
            if (!b || b->destroyPending()) continue;
            Trigger* o = resolve(other);
            if (!o) return;
            switch (phase) {
                case Phase::Begin: world.invoke(b, "onContactBegin", [&] { b->onContactBegin(*o); }); break;
                case Phase::Continue: world.invoke(b, "onContactContinue", [&] { b->onContactContinue(*o); }); break;
                case Phase::End: world.invoke(b, "onContactEnd", [&] { b->onContactEnd(*o); }); break;
            }
        }
    }

    void deliver(const std::vector<Event>& events) const {
        for (const Event& ev : events) {
            deliverTo(ev.a, ev.b, ev.phase);
            deliverTo(ev.b, ev.a, ev.phase);
        }
    }
};

ContactTracker::ContactTracker(World& world) : s_(std::make_unique<State>(world)) {}
ContactTracker::~ContactTracker() = default;

void ContactTracker::add(Trigger& trigger) {
    trigger.slot_ = int32_t(s_->entries.size());
    Entry e;
    e.trigger = &trigger;
    e.serial = trigger.serial();
    s_->entries.push_back(e);
    s_->shapes.emplace_back();
}

void ContactTracker::remove(Trigger& trigger) {
    if (trigger.slot_ < 0) return;
    State& s = *s_;
    auto slot = size_t(trigger.slot_);
    s.dropProxy(s.entries[slot]);
    if (slot + 1 != s.entries.size()) {
        s.entries[slot] = s.entries.back();
        s.shapes[slot] = s.shapes.back();
        s.entries[slot].trigger->slot_ = int32_t(slot);
    }
    s.entries.pop_back();
    s.shapes.pop_back();
    trigger.slot_ = -1;

    // Its contacts end now, while it still exists to be named as the other side.
    std::vector<Event> ends;
    uint64_t serial = trigger.serial();
    auto gone = std::remove_if(s.contacts.begin(), s.contacts.end(), [&](const Contact& c) {
        if (c.lo.serial != serial && c.hi.serial != serial) return false;
        ends.push_back({Phase::End, c.lo, c.hi});
        return true;
    });
    s.contacts.erase(gone, s.contacts.end());
    s.deliver(ends);
}

void ContactTracker::bodiesChanged() { ++s_->bodyVersion; }

void ContactTracker::step() {
    State& s = *s_;
    s.refresh();
    s.findContacts();
    PhaseLists events = std::move(s.scratch);
    events.clear();
    s.compare(events);
    s.contacts.swap(s.found);
    // Handlers run only now, with the step's state complete; they may change anything.
    s.deliver(events.ends);
    s.deliver(events.begins);
    s.deliver(events.continues);
    s.scratch = std::move(events);
}

std::vector<Trigger*> ContactTracker::triggersAt(Vec2 p) const {
    State& s = *s_;
    s.refresh();  // the pointer is read after the tweens of the last frame moved things
    struct PointQuery {
        const State& s;
        b2Vec2 p;
        std::vector<Trigger*> hits;
        bool QueryCallback(int32_t proxy) {
            auto* t = static_cast<Trigger*>(s.tree.GetUserData(proxy));
            const TriggerShape& shape = s.shapes[size_t(t->slot_)];
            if (shape.shape().TestPoint(shape.xf, p)) hits.push_back(t);
            return true;
        }
    } query{s, b2Vec2(p.x, p.y), {}};
    b2AABB box;
    box.lowerBound = box.upperBound = query.p;
    s.tree.Query(&query, box);
    std::sort(query.hits.begin(), query.hits.end(), [](Trigger* a, Trigger* b) { return a->serial() < b->serial(); });
    return query.hits;
}

bool ContactTracker::touching(const Trigger& a, const Trigger& b) const {
    Contact key{sideOf(a), sideOf(b)};
    if (key.hi.serial < key.lo.serial) std::swap(key.lo, key.hi);
    auto it = std::lower_bound(s_->contacts.begin(), s_->contacts.end(), key,
                               [](const Contact& x, const Contact& y) { return comparePairs(x, y) < 0; });
    return it != s_->contacts.end() && comparePairs(*it, key) == 0;
}

size_t ContactTracker::contactCount() const { return s_->contacts.size(); }

void ContactTracker::validate() const {
    const State& s = *s_;
    size_t proxies = 0;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const Entry& e = s.entries[i];
        std::string name = "trigger " + std::to_string(e.serial);
        if (!e.trigger || e.trigger->slot_ != int32_t(i)) fail(name + " does not know its slot " + std::to_string(i));
        if (e.trigger->serial() != e.serial) fail(name + " changed serial");
        if (e.proxy == b2_nullNode) continue;
        ++proxies;
        if (s.tree.GetUserData(e.proxy) != e.trigger) fail(name + "'s proxy belongs to another trigger");
        if (!s.tree.GetFatAABB(e.proxy).Contains(e.aabb)) fail(name + "'s proxy does not contain its shape");
        if (!e.fresh) fail(name + " has a proxy but no current shape");
    }
    struct CountAll {
        const State& s;
        size_t count = 0;
        bool QueryCallback(int32_t proxy) {
            auto* t = static_cast<Trigger*>(s.tree.GetUserData(proxy));
            if (!t || t->slot_ < 0 || size_t(t->slot_) >= s.entries.size() || s.entries[size_t(t->slot_)].proxy != proxy)
                fail("the tree holds a proxy no registered trigger owns");
            ++count;
            return true;
        }
    } all{s};
    b2AABB everything;
    everything.lowerBound.Set(-1e30f, -1e30f);
    everything.upperBound.Set(1e30f, 1e30f);
    s.tree.Query(&all, everything);
    if (all.count != proxies)
        fail("the tree holds " + std::to_string(all.count) + " proxies for " + std::to_string(proxies) + " triggers");

    auto entryBySerial = [&](uint64_t serial) -> const Entry* {
        for (const Entry& e : s.entries)
            if (e.serial == serial) return &e;
        return nullptr;
    };
    for (size_t i = 0; i < s.contacts.size(); ++i) {
        const Contact& c = s.contacts[i];
        std::string name = "contact " + std::to_string(c.lo.serial) + "-" + std::to_string(c.hi.serial);
        if (c.lo.serial >= c.hi.serial) fail(name + " is not ordered");
        if (i > 0 && comparePairs(s.contacts[i - 1], c) >= 0) fail(name + " is out of order or repeated");
        if (!entryBySerial(c.lo.serial) || !entryBySerial(c.hi.serial))
            fail(name + " names a trigger that is not registered");
        if (c.lo.body == 0 && c.hi.body == 0) fail(name + " has no body on either side");
        if (c.lo.body == c.hi.body) fail(name + " pairs two triggers of one body");
    }
    s.tree.Validate();
}

void ContactTracker::clear() {
    for (Entry& e : s_->entries) {
        s_->dropProxy(e);
        e.fresh = false;
    }
    s_->contacts.clear();
}

}  // namespace engine

#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/trigger_proxies.h"

namespace engine {

namespace {

// One side of a contact, held by serial and node id so that nothing dangles when a
// handler changes the world. The epoch tells a continuing contact from a new one.
struct Side {
    uint64_t serial = 0;
    NodeId node{};
    uint32_t epoch = 0;
    uint64_t body = 0;  // the body's serial when the pair was found, for validate()
};

struct Contact {
    Side lo, hi;  // lo.serial < hi.serial
};

int comparePairs(const Contact& a, const Contact& b) {
    if (a.lo.serial != b.lo.serial) return a.lo.serial < b.lo.serial ? -1 : 1;
    if (a.hi.serial != b.hi.serial) return a.hi.serial < b.hi.serial ? -1 : 1;
    return 0;
}
bool pairBefore(const Contact& a, const Contact& b) { return comparePairs(a, b) < 0; }

enum class Phase { Begin, Continue, End };

struct Event {
    Phase phase;
    Side a, b;
};

struct PhaseLists {
    std::vector<Event> ends, begins, continues;
    void clear() {
        ends.clear();
        begins.clear();
        continues.clear();
    }
};

// The behaviours on a trigger's node, by serial in component order, and the node's
// component list they were read from: its length and last serial change with every add
// or remove, so a stale list is never used.
struct Listeners {
    size_t componentCount = 0;
    uint64_t lastSerial = 0;
    std::vector<uint64_t> serials;
};

// A copy of a listener list that a handler cannot change under the caller's feet.
class ListenerCopy {
public:
    explicit ListenerCopy(const std::vector<uint64_t>& from) : size_(from.size()) {
        if (size_ <= kInline) std::copy(from.begin(), from.end(), inline_);
        else spill_ = from;
    }
    size_t size() const { return size_; }
    uint64_t operator[](size_t i) const { return size_ <= kInline ? inline_[i] : spill_[i]; }

private:
    static constexpr size_t kInline = 8;
    size_t size_;
    uint64_t inline_[kInline];
    std::vector<uint64_t> spill_;
};

}  // namespace

struct ContactTracker::State {
    explicit State(World& w) : world(w) {}
    World& world;
    TriggerProxies proxies;
    std::vector<Listeners> listeners;  // by trigger slot
    std::vector<Contact> contacts;     // as of the last step, sorted
    std::vector<Contact> found;        // scratch for the step being computed
    PhaseLists scratch;                // kept between steps so that a step does not allocate

    void findContacts() {
        found.clear();
        proxies.forEachOverlap([&](const TriggerSlot& x, const TriggerSlot& y) {
            Side a{x.serial, x.trigger->node().id(), x.trigger->epoch_, x.bodySerial};
            Side b{y.serial, y.trigger->node().id(), y.trigger->epoch_, y.bodySerial};
            found.push_back(a.serial < b.serial ? Contact{a, b} : Contact{b, a});
        });
        std::sort(found.begin(), found.end(), pairBefore);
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
            if (c->serial() == side.serial) return static_cast<Trigger*>(c.get());  // serials name triggers only
        return nullptr;
    }

    const std::vector<uint64_t>& listenersOf(const Node& n, const Trigger* trigger, std::vector<uint64_t>& spare) {
        const auto& list = n.components();
        bool cached = trigger && trigger->slot_ >= 0;
        std::vector<uint64_t>* out = &spare;
        if (cached) {
            Listeners& l = listeners[size_t(trigger->slot_)];
            if (l.componentCount == list.size() && !list.empty() && l.lastSerial == list.back()->serial())
                return l.serials;
            l.componentCount = list.size();
            l.lastSerial = list.empty() ? 0 : list.back()->serial();
            out = &l.serials;
        }
        out->clear();
        for (auto& c : list)
            if (dynamic_cast<Behaviour*>(c.get())) out->push_back(c->serial());
        return *out;
    }

    bool listening(const Node* n) const { return n && n->activeInTree() && !n->destroyPending(); }

    // Every behaviour on `self`'s node hears about `other`. Everything is looked up again
    // before each call, because the previous handler may have changed the world.
    void deliverTo(const Side& self, const Side& other, Phase phase) {
        Node* n = world.resolve(self.node);
        if (!listening(n)) return;
        std::vector<uint64_t> spare;
        ListenerCopy behaviours(listenersOf(*n, resolve(self), spare));
        for (size_t k = 0; k < behaviours.size(); ++k) {
            n = world.resolve(self.node);
            if (!listening(n)) return;
            auto* b = static_cast<Behaviour*>(n->componentBySerial(behaviours[k]));
            if (!b) continue;  // removed, or waiting for removal
            Trigger* o = resolve(other);
            if (!o) return;
            switch (phase) {
                case Phase::Begin: world.invoke(b, "onContactBegin", [&] { b->onContactBegin(*o); }); break;
                case Phase::Continue: world.invoke(b, "onContactContinue", [&] { b->onContactContinue(*o); }); break;
                case Phase::End: world.invoke(b, "onContactEnd", [&] { b->onContactEnd(*o); }); break;
            }
        }
    }

    bool stillOn(const Side& side) const {
        Trigger* t = resolve(side);
        return t && t->isActiveAndEnabled();
    }

    // A begin or continue whose trigger an earlier event's handler of this step switched
    // off is stale and dropped for both sides (a coverage point counts once even when two
    // tools reach it in one step); ends are always told.
    void deliver(const std::vector<Event>& events) {
        for (const Event& ev : events) {
            if (ev.phase != Phase::End && !(stillOn(ev.a) && stillOn(ev.b))) continue;
            deliverTo(ev.a, ev.b, ev.phase);
            deliverTo(ev.b, ev.a, ev.phase);
        }
    }
};

ContactTracker::ContactTracker(World& world) : s_(std::make_unique<State>(world)) {}
ContactTracker::~ContactTracker() = default;

void ContactTracker::add(Trigger& trigger) {
    s_->proxies.add(trigger);
    auto slot = size_t(trigger.slot_);
    if (s_->listeners.size() <= slot) s_->listeners.resize(slot + 1);
    s_->listeners[slot] = Listeners{};
}

void ContactTracker::remove(Trigger& trigger) {
    if (trigger.slot_ < 0) return;
    State& s = *s_;
    s.proxies.remove(trigger);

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

void ContactTracker::bodiesChanged() { s_->proxies.bodiesChanged(); }

void ContactTracker::step() {
    State& s = *s_;
    s.proxies.refresh();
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
    s.proxies.refresh();  // the pointer is read after the last frame's tweens moved things
    std::vector<Trigger*> hits;
    s.proxies.forEachAt(p, [&](int32_t slot) { hits.push_back(s.proxies.slot(slot).trigger); });
    std::sort(hits.begin(), hits.end(), [](Trigger* a, Trigger* b) { return a->serial() < b->serial(); });
    return hits;
}

bool ContactTracker::touching(const Trigger& a, const Trigger& b) const {
    Contact key;
    key.lo.serial = std::min(a.serial(), b.serial());
    key.hi.serial = std::max(a.serial(), b.serial());
    auto it = std::lower_bound(s_->contacts.begin(), s_->contacts.end(), key, pairBefore);
    return it != s_->contacts.end() && comparePairs(*it, key) == 0;
}

size_t ContactTracker::contactCount() const { return s_->contacts.size(); }

void ContactTracker::validate() const {
    const State& s = *s_;
    s.proxies.validate();
    for (size_t i = 0; i < s.contacts.size(); ++i) {
        const Contact& c = s.contacts[i];
        std::string name = "contact " + std::to_string(c.lo.serial) + "-" + std::to_string(c.hi.serial);
        auto fail = [&](const std::string& what) { throw std::logic_error("ContactTracker: " + name + " " + what); };
        if (c.lo.serial >= c.hi.serial) fail("is not ordered");
        if (i > 0 && comparePairs(s.contacts[i - 1], c) >= 0) fail("is out of order or repeated");
        if (!s.resolve(c.lo) || !s.resolve(c.hi) || s.resolve(c.lo)->slot_ < 0 || s.resolve(c.hi)->slot_ < 0)
            fail("names a trigger that is not registered");
        if (c.lo.body == 0 && c.hi.body == 0) fail("has no body on either side");
        if (c.lo.body == c.hi.body) fail("pairs two triggers of one body");
    }
}

void ContactTracker::clear() {
    s_->proxies.clear();
    s_->contacts.clear();
}

}  // namespace engine

#include "engine/tweens/tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/time_margin.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Within kTimeMargin of an end counts as reaching it.
constexpr double kEpsilon = kTimeMargin;

// A punch makes five half swings, so it leaves toward +amount and settles from the
// opposite side; the (1 − p) envelope brings it to rest at the end.
constexpr float kPunchHalfSwings = 5.0f;
constexpr float kPi = 3.14159265358979323846f;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3 scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

// Indexed by Tweens::Kind, for fault lines.
constexpr const char* kOperationNames[] = {"moveTo", "moveLocalTo", "scaleTo", "rotateTo", "value",
                                           "punchPosition", "punchScale", "shakePosition", "shakeScale"};

}  // namespace

TweenId Tweens::moveTo(Node& node, Vec3 target, TweenOptions o) { return add(node, Kind::MoveWorld, {}, target, std::move(o)); }
TweenId Tweens::moveLocalTo(Node& node, Vec3 target, TweenOptions o) { return add(node, Kind::MoveLocal, {}, target, std::move(o)); }
TweenId Tweens::scaleTo(Node& node, Vec3 target, TweenOptions o) { return add(node, Kind::Scale, {}, target, std::move(o)); }
TweenId Tweens::rotateTo(Node& node, Vec3 target, TweenOptions o) { return add(node, Kind::Rotate, {}, target, std::move(o)); }
TweenId Tweens::punchPosition(Node& node, Vec3 amount, TweenOptions o) { return add(node, Kind::PunchPosition, {}, amount, std::move(o)); }
TweenId Tweens::punchScale(Node& node, Vec3 amount, TweenOptions o) { return add(node, Kind::PunchScale, {}, amount, std::move(o)); }
TweenId Tweens::shakePosition(Node& node, Vec3 amount, TweenOptions o) { return add(node, Kind::ShakePosition, {}, amount, std::move(o)); }
TweenId Tweens::shakeScale(Node& node, Vec3 amount, TweenOptions o) { return add(node, Kind::ShakeScale, {}, amount, std::move(o)); }

TweenId Tweens::value(Node& node, std::string channel, float from, float to, std::function<void(float)> onUpdate,
                      TweenOptions o) {
    return add(node, Kind::Value, {from, 0, 0}, {to, 0, 0}, std::move(o), std::move(channel), std::move(onUpdate));
}

bool Tweens::valid(const Node& node, Kind kind, Vec3 from, Vec3 to, const TweenOptions& o) const {
    std::string what;
    if (!std::isfinite(o.duration) || o.duration < 0)
        what = "duration must be a finite number of seconds, 0 or more (got " + std::to_string(o.duration) + ")";
    else if (!std::isfinite(o.delay) || o.delay < 0)
        what = "delay must be a finite number of seconds, 0 or more (got " + std::to_string(o.delay) + ")";
    else if (o.loop != LoopMode::None && o.duration == 0)
        what = "a looping tween needs a duration above 0";
    else if (o.loop != LoopMode::None && (o.loops == 0 || o.loops < -1))
        what = "loops must be -1 (forever) or 1 or more (got " + std::to_string(o.loops) + ")";
    else if (!finite(from) || !finite(to))
        what = "the start or target is not a finite number";
    if (what.empty()) return true;
    world_.log().fault(node.path(), std::string(kOperationNames[int(kind)]) + ": " + what);
    return false;
}

size_t Tweens::SlotKeyHash::operator()(const SlotKey& k) const {
    size_t h = std::hash<uint64_t>()(uint64_t(k.node.index) << 32 | k.node.generation);
    h ^= size_t(k.slot) * 0x9e3779b97f4a7c15ull;
    return k.channel.empty() ? h : h ^ (std::hash<std::string>()(k.channel) + 0x632be59bd9b4e019ull + (h << 6));
}

Tweens::SlotKey Tweens::slotKey(const Tween& t) {
    return {t.node, slotOf(t.kind), t.kind == Kind::Value ? t.extra->channel : std::string()};
}

TweenId Tweens::add(Node& node, Kind kind, Vec3 from, Vec3 to, TweenOptions&& o, std::string channel,
                    std::function<void(float)> onUpdate) {
    if (!valid(node, kind, from, to, o)) return {};
    if (node.destroyPending()) return {};  // it would only be dropped at the next step
    const int loops = o.loop == LoopMode::None ? -1 : o.loops;  // without a loop mode it means nothing
    // The slot's entry is found or made once; a replaced tween hands it to the new one.
    auto [slot, fresh] = bySlot_.try_emplace(SlotKey{node.id(), slotOf(kind), kind == Kind::Value ? channel : std::string()}, 0);
    if (!fresh) {
        Tween& t = tweens_[positions_[slot->second]];
        bool identical = !t.finished && t.kind == kind && t.to == to && t.duration == o.duration &&
                         t.delay == o.delay && t.ease == o.ease && t.loop == o.loop && t.loops == loops &&
                         (kind != Kind::Value || t.from.x == from.x);
        if (identical) return {t.serial};
        t.dead = true;
        anyDead_ = true;
    }
    Tween t;
    t.node = node.id();
    t.serial = nextSerial_++;
    t.bornFrame = world_.frame();
    t.elapsed = -double(o.delay);
    t.duration = o.duration;
    t.delay = o.delay;
    t.cycle = o.loop == LoopMode::PingPong ? 2 * o.duration : o.duration;
    t.cycleEnd = double(t.cycle) - kEpsilon;
    t.inverseDuration = o.duration > 0 ? 1 / o.duration : 0;
    t.from = from;
    t.to = to;
    t.loops = loops;
    t.kind = kind;
    t.ease = o.ease;
    t.loop = o.loop;
    if (kind == Kind::Value || o.onComplete)
        t.extra.reset(new Extra{std::move(channel), std::move(onUpdate), std::move(o.onComplete)});
    if (freeHandles_.empty()) {
        t.handle = uint32_t(positions_.size());
        positions_.push_back(0);
    } else {
        t.handle = freeHandles_.back();
        freeHandles_.pop_back();
    }
    positions_[t.handle] = uint32_t(tweens_.size());
    slot->second = t.handle;
    tweens_.push_back(std::move(t));
    return {tweens_.back().serial};
}

// The four transform kinds, inlined into the step: they are nearly every tween.
inline void Tweens::writeTransform(const Tween& t, Node& node, float eased) {
    Vec3 v = lerp(t.from, t.to, eased);
    switch (t.kind) {
        case Kind::MoveWorld: node.setPosition(v); break;
        case Kind::MoveLocal: node.setLocalPosition(v); break;
        case Kind::Scale: node.setLocalScale(v); break;
        default: node.setLocalRotation(v); break;
    }
}

void Tweens::advance(float dt) {
    if (!(dt >= 0)) dt = 0;
    advancing_ = true;
    const uint64_t frame = world_.frame();
    const double step = dt;
    // Callbacks may append tweens (and grow the vector): walk only those that were here.
    const size_t walked = tweens_.size();
    // A node's tweens are mostly made together and sit side by side, so the node looked up
    // for one serves the next, until a callback or a random draw may have changed the world.
    NodeId lastId{};
    Node* last = nullptr;
    for (size_t i = 0; i < walked; ++i) {
        Tween& t = tweens_[i];
        if (t.dead) continue;
        if (!(t.node == lastId)) {
            lastId = t.node;
            last = world_.resolve(t.node);
            if (last && last->destroyPending()) last = nullptr;
        }
        if (!last) {
            kill(t);
            continue;
        }
        // A started tween has stepped before, so it was not made in this frame.
        if (t.paused || (!t.started && t.bornFrame == frame)) continue;
        t.elapsed += step;
        // Most steps move a transform inside a leg; the edges (start, cycle end, ending)
        // are rare, and the other kinds may call back or draw random numbers.
        if (t.started && t.elapsed < t.cycleEnd && t.kind <= Kind::Rotate) {
            float p = float(t.elapsed) * t.inverseDuration;
            p = p > 1.0f ? 2.0f - p : p;  // past 1: the way back of a ping-pong cycle
            writeTransform(t, *last, evaluate(t.ease, p));
        } else {
            stepEdge(i, *last);
            lastId = {};
        }
    }
    advancing_ = false;
    removeDead();
}

void Tweens::stepEdge(size_t index, Node& node) {
    Tween& t = tweens_[index];
    if (!t.started) {
        if (t.elapsed < -kEpsilon) return;
        t.started = true;
        t.elapsed = std::max(t.elapsed, 0.0);  // time past the delay counts
        capture(t, node);
    }
    if (t.elapsed >= t.cycleEnd) {
        if (t.loop == LoopMode::None) {
            finish(index, node);
            return;
        }
        // A long step can end several cycles; the remainder runs in the next one.
        double whole = std::floor((t.elapsed + kEpsilon) / t.cycle);
        t.elapsed = std::max(t.elapsed - whole * t.cycle, 0.0);
        if (t.loops > 0) {
            t.cyclesDone = int(std::min(double(t.loops), t.cyclesDone + whole));
            if (t.cyclesDone >= t.loops) {
                finish(index, node);
                return;
            }
        }
    }
    float p = float(t.elapsed) * t.inverseDuration;
    write(index, node, p > 1.0f ? 2.0f - p : p);
}

void Tweens::capture(Tween& t, const Node& node) const {
    switch (t.kind) {
        case Kind::MoveWorld: t.from = node.position(); break;
        case Kind::MoveLocal:
        case Kind::PunchPosition:
        case Kind::ShakePosition: t.from = node.localPosition(); break;
        case Kind::Scale:
        case Kind::PunchScale:
        case Kind::ShakeScale: t.from = node.localScale(); break;
        case Kind::Rotate: t.from = node.localRotation(); break;
        case Kind::Value: break;  // its start was given
    }
}

void Tweens::write(size_t index, Node& node, float p) {
    Tween& t = tweens_[index];
    switch (t.kind) {
        case Kind::MoveWorld:
        case Kind::MoveLocal:
        case Kind::Scale:
        case Kind::Rotate: writeTransform(t, node, evaluate(t.ease, p)); break;
        case Kind::Value: callUpdate(index, lerp(t.from.x, t.to.x, evaluate(t.ease, p))); break;
        case Kind::PunchPosition:
        case Kind::PunchScale: {
            Vec3 v = t.from + t.to * (std::sin(kPunchHalfSwings * kPi * p) * (1.0f - p));
            if (t.kind == Kind::PunchPosition) node.setLocalPosition(v);
            else node.setLocalScale(v);
            break;
        }
        case Kind::ShakePosition:
        case Kind::ShakeScale: {
            Random& r = world_.random();
            Vec3 u{r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f)};
            Vec3 v = t.from + scaled(u, t.to) * (1.0f - p);
            if (t.kind == Kind::ShakePosition) node.setLocalPosition(v);
            else node.setLocalScale(v);
            break;
        }
    }
}

void Tweens::land(size_t index, Node& node) {
    Tween& t = tweens_[index];
    // Written, not computed: lerp at 1 can miss the target by a rounding step.
    Vec3 end = t.loop == LoopMode::PingPong ? t.from : t.to;
    switch (t.kind) {
        case Kind::MoveWorld: node.setPosition(end); break;
        case Kind::MoveLocal: node.setLocalPosition(end); break;
        case Kind::Scale: node.setLocalScale(end); break;
        case Kind::Rotate: node.setLocalRotation(end); break;
        case Kind::Value: callUpdate(index, end.x); break;
        case Kind::PunchPosition:
        case Kind::ShakePosition: node.setLocalPosition(t.from); break;
        case Kind::PunchScale:
        case Kind::ShakeScale: node.setLocalScale(t.from); break;
    }
}

void Tweens::finish(size_t index, Node& node) {
    tweens_[index].finished = true;  // an identical request from here on starts a new tween
    land(index, node);
    Tween& t = tweens_[index];  // the last onUpdate may have grown the vector
    if (t.dead) return;         // replaced or stopped by that onUpdate: no onComplete
    kill(t);
    Extra* extra = t.extra.get();  // stays put until removeDead, after the walk
    if (!extra || !extra->onComplete) return;
    NodeId id = t.node;
    try {
        extra->onComplete();
    } catch (const std::exception& e) {
        fault(id, "onComplete", e.what());
    } catch (...) {
        fault(id, "onComplete", "unknown error");
    }
}

void Tweens::callUpdate(size_t index, float value) {
    Extra* extra = tweens_[index].extra.get();
    if (!extra->onUpdate) return;
    NodeId id = tweens_[index].node;
    try {
        extra->onUpdate(value);
        return;
    } catch (const std::exception& e) {
        fault(id, "onUpdate", e.what());
    } catch (...) {
        fault(id, "onUpdate", "unknown error");
    }
    kill(tweens_[index]);  // it would fault again every step
}

void Tweens::fault(NodeId id, const char* operation, const std::string& what) {
    Node* node = world_.resolve(id);
    world_.log().fault((node ? node->path() : std::string("(destroyed object)")) + " tween " + operation, what);
}

void Tweens::kill(Tween& t) {
    if (t.dead) return;
    t.dead = true;
    anyDead_ = true;
    auto it = bySlot_.find(slotKey(t));
    if (it != bySlot_.end() && it->second == t.handle) bySlot_.erase(it);
}

// Keeps the order of making (and so of serials), and tells each moved tween's handle
// where it went.
void Tweens::removeDead() {
    if (advancing_ || !anyDead_) return;
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead) {
            freeHandles_.push_back(tweens_[i].handle);
            continue;
        }
        if (kept != i) tweens_[kept] = std::move(tweens_[i]);
        positions_[tweens_[kept].handle] = uint32_t(kept);
        ++kept;
    }
    tweens_.erase(tweens_.begin() + std::ptrdiff_t(kept), tweens_.end());
    anyDead_ = false;
}

// The vector is in the order of making, so serials ascend along it.
size_t Tweens::indexOf(TweenId id) const {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id.serial,
                               [](const Tween& t, uint64_t serial) { return t.serial < serial; });
    return it != tweens_.end() && it->serial == id.serial ? size_t(it - tweens_.begin()) : tweens_.size();
}

void Tweens::pause(const Node& node) {
    for (Tween& t : tweens_)
        if (t.node == node.id()) t.paused = true;
}

void Tweens::resume(const Node& node) {
    for (Tween& t : tweens_)
        if (t.node == node.id()) t.paused = false;
}

void Tweens::stop(const Node& node) {
    for (Tween& t : tweens_)
        if (!t.dead && t.node == node.id()) kill(t);
    removeDead();
}

void Tweens::stop(TweenId id) {
    size_t i = indexOf(id);
    if (i < tweens_.size()) kill(tweens_[i]);
    removeDead();
}

bool Tweens::isRunning(TweenId id) const {
    size_t i = indexOf(id);
    return id && i < tweens_.size() && live(tweens_[i]);
}

bool Tweens::isTweening(const Node& node) const {
    for (const Tween& t : tweens_)
        if (live(t) && t.node == node.id()) return true;
    return false;
}

size_t Tweens::count(const Node* node) const {
    size_t n = 0;
    for (const Tween& t : tweens_)
        if (live(t) && (!node || t.node == node->id())) ++n;
    return n;
}

void Tweens::clear() {
    // During the walk the entries must stay where they are: drop them after it.
    for (Tween& t : tweens_) kill(t);
    bySlot_.clear();
    removeDead();
}

}  // namespace engine

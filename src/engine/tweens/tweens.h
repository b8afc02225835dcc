// Tweens: timed changes of a node's position, scale or rotation, or of a plain value
// handed to a callback. They are kept in one flat vector stepped once per frame (frame
// step 6), in the order they were made, and they refer to their node by NodeId, so a
// tween whose node is gone is found and dropped quietly rather than followed. An index
// by node and kind finds the tween a new request replaces, so making one costs the same
// however many are running.
//
// The contract (the game's timings depend on it):
// - Time. A tween created during frame n (or between frames n and n+1) first advances
//   in the advance of frame n+1. The world advances tweens before it resumes routines
//   (world.h), so a tween of duration d made at time t has reached its end value when
//   a routine that waited d from t resumes. Its start value is captured when its delay ends, so a
//   delayed move starts from wherever the node is by then. Time left over from a step
//   that ends a delay or a cycle carries into what follows, so timing does not drift
//   with the frame rate. A step within 1e-5 s of an end counts as reaching it.
// - Loops. None: from start to target in `duration`. Loop: start to target, then again
//   from the start value. PingPong: to the target in `duration`, back in `duration`.
//   `loops` counts cycles (a ping-pong cycle is there and back); -1 repeats forever.
// - Endings. A tween that runs out lands exactly on its end (the target; the start value
//   after ping-pong cycles; the rest pose after a punch or shake), calls onComplete
//   once and is removed. Stopped or replaced tweens leave the node where it is and call
//   nothing. A tween whose node is destroyed, or is being destroyed, is dropped with no
//   callback.
// - Replacement. A new tween of the same kind on the same node (moveTo and moveLocalTo
//   are one kind; value tweens also compare their channel) replaces the running one.
//   A request identical to one that is running (same kind, node, target or amount,
//   duration, delay, ease, loop mode, loops and channel; paused counts as running) is
//   ignored, callbacks included: the running one goes on and its id is returned.
// - pause/resume/stop(node) act on every tween of that node, whoever started it;
//   a paused tween keeps its elapsed time.
// - Callbacks (onUpdate, onComplete) may create and stop tweens, on the same node too,
//   and destroy nodes. A fault thrown by one becomes one log line naming the node; the
//   faulting tween is stopped and the others go on.
// - Punch and shake work in the node's local space around the pose captured at their
//   start, on their own decaying envelope: they ignore `ease`. Shake offsets come from
//   world.random(), so a seed replays the same shake.
// - Tweens run whether or not their node is active.
// - Bad options (a duration or delay that is negative or not a number, a looping tween
//   of zero duration, loops of 0 or below -1, a target that is not finite) are a fault
//   of the scene: one log line, no tween, and a null id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/tweens/ease.h"

namespace engine {

class World;

enum class LoopMode : uint8_t { None, Loop, PingPong };

struct TweenOptions {
    float duration = 1.0f;  // seconds
    float delay = 0.0f;     // seconds before the start value is captured
    Ease ease = Ease::OutExpo;
    LoopMode loop = LoopMode::None;
    int loops = -1;  // cycles for Loop and PingPong; -1 repeats forever
    // Once, when the tween runs out (never when stopped or replaced). The "= {}" keeps
    // designated initialisers that leave it out free of missing-initialiser warnings.
    std::function<void()> onComplete = {};
};

// A serial number; 0 is the null id, and an id is never reused.
struct TweenId {
    uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

class Tweens {
public:
    explicit Tweens(World& world) : world_(world) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenId moveTo(Node& node, Vec3 worldTarget, TweenOptions options = {});
    TweenId moveLocalTo(Node& node, Vec3 localTarget, TweenOptions options = {});
    TweenId scaleTo(Node& node, Vec3 localScaleTarget, TweenOptions options = {});
    // Interpolates the Euler angles (degrees) as numbers: 0 to 360 is one full turn.
    TweenId rotateTo(Node& node, Vec3 localEulerTarget, TweenOptions options = {});
    // Calls onUpdate with the eased value every step; `channel` names what the value
    // drives, so value tweens with different channels on one node run side by side.
    TweenId value(Node& node, std::string channel, float from, float to, std::function<void(float)> onUpdate,
                  TweenOptions options = {});
    // Swings around the rest pose, starting toward +amount, with a decaying amplitude.
    TweenId punchPosition(Node& node, Vec3 amount, TweenOptions options = {});
    TweenId punchScale(Node& node, Vec3 amount, TweenOptions options = {});
    // Random offsets within ±amount × (1 − progress) around the rest pose.
    TweenId shakePosition(Node& node, Vec3 amount, TweenOptions options = {});
    TweenId shakeScale(Node& node, Vec3 amount, TweenOptions options = {});

    void pause(const Node& node);
    void resume(const Node& node);
    void stop(const Node& node);
    void stop(TweenId id);

    // Running means created and not yet ended, stopped or replaced (paused included).
    bool isRunning(TweenId id) const;
    bool isTweening(const Node& node) const;
    size_t count(const Node* node = nullptr) const;

    // Called by the World: once per frame in step 6, and to drop every tween (scene loads).
    void advance(float dt);
    void clear();

private:
    // The transform kinds come first: the step tells them from the rest by order.
    enum class Kind : uint8_t {
        MoveWorld, MoveLocal, Scale, Rotate, Value, PunchPosition, PunchScale, ShakePosition, ShakeScale
    };
    // What only creation, value tweens and endings need; null for most tweens.
    struct Extra {
        std::string channel;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };
    // Kept small: the per-step loop touches only these fields.
    struct Tween {
        NodeId node;
        uint64_t serial = 0;
        uint64_t bornFrame = 0;
        double elapsed = 0;  // seconds into the current cycle; negative while the delay runs
        double cycleEnd = 0;  // from here on a step counts as reaching the end of the cycle
        float duration = 1, delay = 0;
        float cycle = 1;            // duration, or twice it for ping-pong
        float inverseDuration = 0;  // 0 for a zero duration
        Vec3 from, to;  // start and target; for punch and shake, rest pose and amount
        int loops = -1, cyclesDone = 0;
        Kind kind = Kind::MoveLocal;
        Ease ease = Ease::Linear;
        LoopMode loop = LoopMode::None;
        bool started = false, paused = false, finished = false, dead = false;
        uint32_t handle = 0;  // its entry in positions_, stable while the vector is compacted
        std::unique_ptr<Extra> extra;
    };
    // What a new tween replaces: the live tween of the same node, slot and channel.
    struct SlotKey {
        NodeId node;
        Kind slot = Kind::MoveLocal;
        std::string channel;
        friend bool operator==(const SlotKey&, const SlotKey&) = default;
    };
    struct SlotKeyHash {
        size_t operator()(const SlotKey& k) const;
    };

    TweenId add(Node& node, Kind kind, Vec3 from, Vec3 to, TweenOptions&& options, std::string channel = {},
                std::function<void(float)> onUpdate = {});
    bool valid(const Node& node, Kind kind, Vec3 from, Vec3 to, const TweenOptions& options) const;
    // Moves to the world and in the parent's space are one kind: the newer one wins.
    static Kind slotOf(Kind kind) { return kind == Kind::MoveWorld ? Kind::MoveLocal : kind; }
    static SlotKey slotKey(const Tween& t);
    static bool live(const Tween& t) { return !t.dead && !t.finished; }
    // The rare moments of a step (the delay ends, a cycle ends, the tween ends), and
    // every step of the kinds that are not a transform.
    void stepEdge(size_t index, Node& node);
    void capture(Tween& t, const Node& node) const;
    static void writeTransform(const Tween& t, Node& node, float eased);
    // Writes progress p along the current leg (0 at the start value, 1 at the target).
    void write(size_t index, Node& node, float p);
    // Writes the exact end: the target, or the start value after ping-pong cycles.
    void land(size_t index, Node& node);
    void finish(size_t index, Node& node);
    void callUpdate(size_t index, float value);
    void fault(NodeId node, const char* operation, const std::string& what);
    void kill(Tween& t);
    size_t indexOf(TweenId id) const;  // tweens_.size() when it is not there
    void removeDead();

    World& world_;
    std::vector<Tween> tweens_;
    std::vector<uint32_t> positions_;     // handle -> index in tweens_
    std::vector<uint32_t> freeHandles_;   // handles of tweens removed from the vector
    std::unordered_map<SlotKey, uint32_t, SlotKeyHash> bySlot_;  // live tweens -> handle
    uint64_t nextSerial_ = 1;
    bool advancing_ = false;
    bool anyDead_ = false;
};

}  // namespace engine

// Presses an object (a pulsing tool, or the last tool again) and looks at what the press
// armed: the coverage points (tagged "mask") and the triggers that went live with it are
// the targets. With targets, the object is a tool: the finger drags it over each target,
// nearest first (a short stop on a point, a rub over an area), and lets go when none is
// left. Without, it was a marker: the finger lifts again, which makes it a tap.
//
// The finger steers by where the tool touches (the collider its press switched on, else
// its own trigger), not by where it pressed, so a tool held off-centre or trailing
// behind still reaches its targets. It lets go, as a child would, when the tool leaves
// the finger (the stage took it back), or when nothing has come of the drag for a while.
#pragma once

#include <map>
#include <set>

#include "app/autoplay/memory.h"
#include "app/autoplay/task.h"

namespace app::autoplay {

class ToolTask : public Task {
public:
    // `grab` is where the finger goes down (over the tool's trigger).
    ToolTask(engine::NodeId tool, std::string name, engine::Vec2 grab, BotMemory& memory);
    bool frame(engine::World& world, const SceneView& view) override;
    std::string describe() const override;
    const std::string& subject() const override { return name_; }
    bool achievedSomething() const override { return covered_ > 0; }

    // Finger speed while dragging, world units per frame (about 20 units a second).
    static constexpr float kSpeed = 0.35f;
    // Close enough to a target's centre to count as over it.
    static constexpr float kReach = 0.12f;
    static constexpr int kProbeFrames = 3;   // frames after the press before looking
    static constexpr int kPointFrames = 4;   // frames spent on a coverage point
    static constexpr int kAreaFrames = 150;  // frames of rubbing over an area
    static constexpr int kMaxVisits = 3;     // a target still live after this many is left
    // The tool has left the finger when it stays this far from where the finger holds it.
    static constexpr float kLostGrip = 1.5f;
    static constexpr int kLostGripFrames = 8;
    // Game seconds without a target covered or newly reached before the finger lifts.
    static constexpr double kPatience = 8;

private:
    enum class Phase { Press, Probe, Drag, Done };
    bool drag(engine::World& world, const SceneView& view);
    const TriggerSight* pickTarget(const engine::World& world, const SceneView& view, engine::Vec2 tool);
    bool isTarget(const TriggerSight& t) const { return t.coverage || !liveBeforePress_.count(t.serial); }
    void lift(engine::World& world);

    engine::NodeId tool_;
    std::string name_;
    engine::Vec2 pointer_;
    BotMemory& memory_;
    Phase phase_ = Phase::Press;
    int phaseFrames_ = 0;
    std::set<uint64_t> liveBeforePress_;
    std::map<uint64_t, int> visits_;
    std::set<uint64_t> everTargeted_;
    uint64_t current_ = 0;
    int onTargetFrames_ = 0;
    float rubAngle_ = 0;
    bool marker_ = false;
    bool haveGrip_ = false;
    engine::Vec2 grip_{};  // touch point minus finger, as first held
    int offGripFrames_ = 0;
    size_t liveTargets_ = 0;
    size_t covered_ = 0;  // targets that went away while the tool was held
    double lastGain_ = 0;
};

}  // namespace app::autoplay

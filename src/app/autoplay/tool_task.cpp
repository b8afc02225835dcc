/*
 * Runs a press, a short wait and then a drag as a state machine that queues at most one pointer
 * event per call. Press records which triggers were already live, and that set later decides both
 * what counts as a target and where the tool touches. Probe either lifts or hands over to drag(),
 * which looks at the view afresh each frame and remembers its target by serial. Both end through
 * lift(), so the task reports itself over only on the call after the finger went up.
 */
#include "app/autoplay/tool_task.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"

namespace app::autoplay {

namespace {

// A vector within the limit comes back unchanged, so a zero length is never divided by. A length
// of 0.7 with a limit of 0.35 is halved.
engine::Vec2 clampLength(engine::Vec2 v, float max) {
    float len = v.length();
    return len <= max ? v : v * (max / len);
}

}  // namespace

ToolTask::ToolTask(engine::NodeId tool, std::string name, engine::Vec2 grab, BotMemory& memory)
    : tool_(tool), name_(std::move(name)), pointer_(grab), memory_(memory) {}

std::string ToolTask::describe() const {
    if (marker_) return "tap " + name_;
    return "drag " + name_ + " over " + std::to_string(everTargeted_.size()) + " target" +
           (everTargeted_.size() == 1 ? "" : "s");
}

const TriggerSight* ToolTask::pickTarget(const engine::World& world, const SceneView& view, engine::Vec2 tool) {
    const TriggerSight* best = nullptr;
    int bestVisits = 0;
    float bestDistance = 0;
    for (const TriggerSight& t : view.triggers) {
        if (!isTarget(t) || partOf(world, t.node, tool_)) continue;
        // An unseen serial starts at zero visits, so a fresh target 4 units away beats one visited
        // once at 0.5.
        int v = visits_[t.serial];
        // This bound lets the drag end even when a target never goes away.
        if (v >= kMaxVisits) continue;
        float d = (t.centre - tool).length();
        // Every target once before any target twice; nearest first among equals.
        if (!best || v < bestVisits || (v == bestVisits && d < bestDistance)) {
            best = &t;
            bestVisits = v;
            bestDistance = d;
        }
    }
    return best;
}

void ToolTask::lift(engine::World& world) {
    queuePointer(world, engine::PointerPhase::Up, pointer_);
    phase_ = Phase::Done;
}

bool ToolTask::frame(engine::World& world, const SceneView& view) {
    ++phaseFrames_;
    switch (phase_) {
        case Phase::Press:
            // Must be taken before the press goes out, or what it arms would look as if it had
            // been live all along.
            for (const TriggerSight& t : view.triggers) liveBeforePress_.insert(t.serial);
            queuePointer(world, engine::PointerPhase::Down, pointer_);
            phase_ = Phase::Probe;
            phaseFrames_ = 0;
            return true;

        case Phase::Probe: {
            // The count restarts at Press, so two calls queue nothing and the third looks.
            if (phaseFrames_ < kProbeFrames) return true;
            size_t armed = 0;
            for (const TriggerSight& t : view.triggers)
                if (isTarget(t) && !partOf(world, t.node, tool_)) ++armed;
            if (armed == 0) {
                marker_ = true;
                lift(world);
                return true;
            }
            memory_.toolsUsed.insert(name_);
            memory_.lastTool = tool_;
            liveTargets_ = armed;
            // Patience starts here; left at zero, a drag begun after 8 seconds of game time would
            // lift at once.
            lastGain_ = view.time;
            phase_ = Phase::Drag;
            return drag(world, view);
        }

        case Phase::Drag: return drag(world, view);
        case Phase::Done: break;
    }
    return false;
}

bool ToolTask::drag(engine::World& world, const SceneView& view) {
    engine::Node* tool = world.resolve(tool_);
    if (!tool || !tool->activeInTree()) {
        lift(world);
        return true;
    }
    const engine::Vec2 at = touchPoint(world, view, *tool, liveBeforePress_);

    // Does the tool still follow the finger?
    if (!haveGrip_) {
        grip_ = at - pointer_;
        haveGrip_ = true;
    }
    // One frame back within reach resets the count, so only an unbroken run of 8 frames counts as
    // a lost grip.
    offGripFrames_ = ((at - pointer_) - grip_).length() > kLostGrip ? offGripFrames_ + 1 : 0;
    size_t live = 0;
    for (const TriggerSight& t : view.triggers)
        if (isTarget(t) && !partOf(world, t.node, tool_)) ++live;
    // Only a drop is a gain: 5 to 3 adds 2, while a rise merely sets a new baseline.
    if (live < liveTargets_) {
        covered_ += liveTargets_ - live;
        lastGain_ = view.time;
    }
    liveTargets_ = live;
    if (offGripFrames_ >= kLostGripFrames || view.time - lastGain_ > kPatience) {
        lift(world);
        return true;
    }

    const TriggerSight* target = nullptr;
    for (const TriggerSight& t : view.triggers)
        if (t.serial == current_) target = &t;
    if (!target) {
        target = pickTarget(world, view, at);
        onTargetFrames_ = 0;
        rubAngle_ = 0;
        if (!target) {
            lift(world);
            return true;
        }
        current_ = target->serial;
        // A repeat visit does not renew the patience.
        if (everTargeted_.insert(current_).second) lastGain_ = view.time;
    }
    engine::Vec2 aim = target->centre;
    const bool area = !target->coverage;
    if (area && onTargetFrames_ > 0) {
        // Small circles inside the area, as a child rubs.
        float r = 0.4f * std::min(target->halfExtents.x, target->halfExtents.y);
        // Half extents of 1 by 0.5 give a radius of 0.2, and a circle takes about 21 frames.
        rubAngle_ += 0.3f;
        aim = aim + engine::Vec2{std::cos(rubAngle_) * r, std::sin(rubAngle_) * r};
    }
    engine::Vec2 miss = aim - at;
    // Once reached, the target keeps counting even when the rubbing circle carries the aim beyond
    // kReach.
    if (onTargetFrames_ > 0 || miss.length() < kReach) {
        if (++onTargetFrames_ >= (area ? kAreaFrames : kPointFrames)) {
            ++visits_[current_];
            current_ = 0;
        }
    }
    // The finger moves by what the tool still lacks, which keeps the offset between them.
    pointer_ = pointer_ + clampLength(miss, kSpeed);
    engine::Camera& camera = world.camera();
    engine::Vec2 c = camera.centre();
    pointer_.x = std::clamp(pointer_.x, c.x - camera.halfWidth(), c.x + camera.halfWidth());
    pointer_.y = std::clamp(pointer_.y, c.y - camera.viewHalfHeight(), c.y + camera.viewHalfHeight());
    queuePointer(world, engine::PointerPhase::Move, pointer_);
    return true;
}

}  // namespace app::autoplay

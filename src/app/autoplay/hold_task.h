// A press held still: what the massage of the oil layer and the steamer ask for. The
// finger goes down on the object and stays; it lifts when the object is put away (no
// live trigger any more, or gone), when no progress bar has moved for a while, or after
// a long hold. Every effect goes through the input queue, as with the other tasks.
#pragma once

#include <map>
#include <string>

#include "app/autoplay/task.h"

namespace app::autoplay {

class HoldTask : public Task {
public:
    // `at` is where the finger goes down (over the held object's trigger).
    HoldTask(engine::NodeId held, std::string name, engine::Vec2 at) : held_(held), name_(std::move(name)), at_(at) {}
    bool frame(engine::World& world, const SceneView& view) override;
    std::string describe() const override;
    const std::string& subject() const override { return name_; }
    bool achievedSomething() const override { return barsMoved_; }

    // Game seconds without a bar moving before the finger lifts, and the longest hold.
    static constexpr double kPatience = 1.5;
    static constexpr double kLongest = 30;

private:
    enum class Phase { Press, Hold, Done };
    void lift(engine::World& world, const SceneView& view);

    engine::NodeId held_;
    std::string name_;
    engine::Vec2 at_;
    Phase phase_ = Phase::Press;
    std::map<std::string, float> bars_;
    double pressedAt_ = 0, lastGain_ = 0, heldFor_ = 0;
    bool barsMoved_ = false;
};

}  // namespace app::autoplay

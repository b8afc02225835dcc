// The monkey's one patient gesture: a child who found the tool the stage wants keeps the
// press down and rubs on and on, slowly, over what the press armed, for a few seconds
// of game time. The targets are read the way the autoplay bot reads them: the coverage
// points that are live, and the triggers that went live with the press, off the held
// object itself; a piece that brings out a stand-in named after its place (a dress-up
// piece) goes to the live trigger of that name. With no target (a steamer, a layer
// pressed where it lies) the finger stays where it is. The finger steers by where the
// held thing touches, not by where it pressed.
#pragma once

#include <set>

#include "app/autoplay/scene_view.h"
#include "engine/core/random.h"

namespace app::monkey {

class KeepAtIt {
public:
    // Game seconds of one gesture, and how far the finger moves in one event at most.
    static constexpr float kShortest = 1;
    static constexpr float kLongest = 16;
    static constexpr float kStep = 1.2f;
    static constexpr int kFewestFrames = 6;
    static constexpr int kMostFrames = 20;

    // Just before a press: what is live already, so that what the press arms shows.
    void pressing(const autoplay::SceneView& view);
    // Whether the object's scripts make it a tool (one has an isStop) and whether one
    // of them ignores the finger (its isStop is set).
    struct ToolState {
        bool tool = false;
        bool stopped = false;
    };
    static ToolState toolState(engine::Node& node);
    // The object the finger holds, when it is a tool the stage armed (none stopped).
    static engine::Node* armedHeld(engine::World& world);

    bool active(double now) const { return now < until_; }
    void begin(double now, engine::Random& random) { until_ = now + random.range(kShortest, kLongest); }
    void end() { until_ = 0; }
    // Where the finger goes next, over the current target; `finger` when there is none.
    engine::Vec2 next(engine::World& world, const autoplay::SceneView& view, const engine::Node& held,
                      engine::Vec2 finger, engine::Random& random);

private:
    struct Aim {
        engine::Vec2 target, halfExtents, touch;
        bool found = false;
    };
    Aim aim(engine::World& world, const autoplay::SceneView& view, const engine::Node& held);

    std::set<uint64_t> liveBefore_;
    uint64_t target_ = 0;
    double until_ = 0;
};

}  // namespace app::monkey

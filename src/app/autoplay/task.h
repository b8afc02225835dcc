// One thing the bot does with its finger, frame by frame: a tap, a press that turns out
// to be a marker, a drag of a tool over its targets. Every effect on the game goes
// through the World's input queue (pointer down, move, up in world coordinates), the
// same path a player's finger takes.
#pragma once

#include <string>

#include "app/autoplay/scene_view.h"
#include "engine/input/input.h"

namespace app::autoplay {

class Task {
public:
    virtual ~Task() = default;
    // Called before each frame with what the bot sees now; queues that frame's input.
    // Returns false when the task is over (and queued nothing).
    virtual bool frame(engine::World& world, const SceneView& view) = 0;
    // What was done, for the step line ("tap PlayButton [MainController.ToSelection()]").
    virtual std::string describe() const = 0;
    // The path of the object the finger went for.
    virtual const std::string& subject() const = 0;
    // True when the task saw something come of it that may not show afterwards (targets
    // covered during a drag), so that it is worth doing again.
    virtual bool achievedSomething() const { return false; }
};

void queuePointer(engine::World& world, engine::PointerPhase phase, engine::Vec2 worldPoint);

}  // namespace app::autoplay

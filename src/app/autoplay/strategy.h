// The pieces a playbook is made of. A Strategy proposes the bot's next task from what it
// sees (or passes, leaving the choice to the next piece); a Goal says when the run is
// won. A stage that needs its own way of playing adds one small Strategy and lists it in
// playbook.cpp; nothing else in the bot changes.
#pragma once

#include <memory>
#include <string>

#include "app/autoplay/memory.h"
#include "app/autoplay/scene_view.h"
#include "app/autoplay/task.h"

namespace app::autoplay {

class Strategy {
public:
    virtual ~Strategy() = default;
    // The next task, or null to let the next piece decide.
    virtual std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) = 0;
};

class Goal {
public:
    virtual ~Goal() = default;
    virtual bool reached(const SceneView& view, const BotMemory& memory) const = 0;
    // The goal, as the last line says it ("the level-up panel is shown").
    virtual std::string describe() const = 0;
};

}  // namespace app::autoplay

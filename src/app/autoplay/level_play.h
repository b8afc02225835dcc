// How the bot plays a level, in the order it looks: a pulsing button is tapped; a
// pulsing object is pressed and, if the press armed targets, dragged over them (else it
// was a marker, and the press was a tap); a button that was offered since the visit
// began is tapped once (ads aside: a full-screen ad is closed, a banner left alone; the
// exit dialog's yes never); when nothing pulses, the last tool is tried again. What was
// just tried to no effect is left alone until something changes. The level is won
// when the level-up panel shows.
#pragma once

#include <string>
#include <vector>

#include "app/autoplay/strategy.h"

namespace app::autoplay {

// Closes a full-screen ad as soon as it shows, by its close button.
class CloseAd : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
};

class TapPulsingButton : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
};

class UsePulsingObject : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
};

class TapOfferedButton : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
};

class ReuseLastTool : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
};

class LevelUpGoal : public Goal {
public:
    bool reached(const SceneView& view, const BotMemory&) const override { return view.levelUpShown; }
    std::string describe() const override { return "the level-up panel is shown"; }
};

// A free-play area has no level-up panel: it is done when each of its tools (paths)
// has been dragged over its targets once.
class EveryToolUsedGoal : public Goal {
public:
    explicit EveryToolUsedGoal(std::vector<std::string> tools) : tools_(std::move(tools)) {}
    bool reached(const SceneView&, const BotMemory& memory) const override {
        for (const std::string& t : tools_)
            if (!memory.toolsUsed.count(t)) return false;
        return true;
    }
    std::string describe() const override { return "every tool was used once"; }

private:
    std::vector<std::string> tools_;
};

}  // namespace app::autoplay

// The walk through the menus: main menu -> level selection -> girl selection, choose a
// girl, and back to the level selection by the go button that wakes up. Each leg taps,
// in its scene, the button bound to a handler (what the button does is what a child
// reads off its picture); the walk is over when it is back where the last leg leads.
// The walk takes the furthest leg it can see from where it is, so a tap that did not
// take is simply tried again (after a pause) and a leg is never taken twice over.
#pragma once

#include <vector>

#include "app/autoplay/strategy.h"

namespace app::autoplay {

struct MenuLeg {
    const char* scene;
    const char* handler;  // prefix of the handler text of the button to tap
};

class MenuWalk : public Strategy {
public:
    MenuWalk(std::vector<MenuLeg> legs, std::string endScene) : legs_(std::move(legs)), endScene_(std::move(endScene)) {}
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;

    bool finished(const SceneView& view) const;
    bool visits(const std::string& scene) const;

    // A leg tapped again only after this long without the walk moving on.
    static constexpr double kRetrySeconds = 2.5;

private:
    std::vector<MenuLeg> legs_;
    std::string endScene_;
    int lastLeg_ = -1;  // the leg tapped last
    double lastTap_ = 0;
};

class MenuWalkGoal : public Goal {
public:
    // `walk` must outlive the goal (both belong to one Playbook).
    explicit MenuWalkGoal(const MenuWalk& walk) : walk_(walk) {}
    bool reached(const SceneView& view, const BotMemory&) const override { return walk_.finished(view); }
    std::string describe() const override { return "the menu walk is done"; }

private:
    const MenuWalk& walk_;
};

// The game's menus, as the walk goes through them.
std::vector<MenuLeg> gameMenuLegs();
inline constexpr const char* kMenuWalkEnd = "levelSelection";

}  // namespace app::autoplay

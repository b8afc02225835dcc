// How the bot plays the item grids. Make-up: in each grid it taps one shade (in the
// lens grid a lens), lets the brushing pieces drag the brush that comes, then taps the
// grid's tick. Dress-up: for each tab in turn it opens the tab, presses the slot's
// first piece and carries the finger to the girl's slot of that name until the piece is
// on, then lets go; with every slot dressed it taps the level's next button.
#pragma once

#include <set>
#include <string>

#include "app/autoplay/strategy.h"

namespace app::autoplay {

inline constexpr const char* kShadeHandlers[] = {"level3.makeUpClick", "level3.LensApply"};
inline constexpr const char* kMakeUpTick = "level3.tickBtnMPress";
inline constexpr const char* kDressNext = "level3.nextlevel(\"level5\")";

class ChooseShadeThenTick : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;

    // Game seconds a tap is given to show its effect (a brush sliding in, a grid coming).
    static constexpr double kSettle = 1.0;

private:
    std::set<std::string> chosen_;  // the grids (root paths) where a shade was tapped
    double lastTap_ = -1e9;
};

class DressEverySlot : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
    size_t dressed() const { return dressed_.size(); }
    size_t slots() const { return slots_; }
    bool leftForTheNextLevel() const { return nextTapped_; }

private:
    std::set<std::string> dressed_;
    size_t slots_ = 0;
    std::string tapped_;
    double lastTap_ = -1e9;
    bool nextTapped_ = false;
};

// Won when every slot is dressed and the next button has loaded the next level.
class DressedAndOnGoal : public Goal {
public:
    // `scene` is the dress-up's own: won once the next has loaded.
    DressedAndOnGoal(const DressEverySlot& dressing, std::string scene)
        : dressing_(dressing), scene_(std::move(scene)) {}
    bool reached(const SceneView& view, const BotMemory&) const override {
        return dressing_.slots() > 0 && dressing_.dressed() >= dressing_.slots() && dressing_.leftForTheNextLevel() &&
               view.scene != scene_;
    }
    std::string describe() const override { return "every slot is dressed and the next level has loaded"; }

private:
    const DressEverySlot& dressing_;
    std::string scene_;
};

}  // namespace app::autoplay

// How the bot plays the nails beyond tapping pulsing markers. The cutter's target, the
// nail, is live before the press, so a drag would take the cutter for a marker; the
// filer must rest on the nail for a few seconds of contact steps: both are held on the
// nail being worked on (the live trigger tagged "Respawn") until the stage takes the
// tool back. On the board, per nail, the bot opens a sticker tab (grids 2 to 4 in turn),
// taps one sticker and the tick. In the dress-up level it opens every tab once.
#pragma once

#include <set>
#include <string>

#include "app/autoplay/strategy.h"

namespace app::autoplay {

// Objects the bot relies on by name.
inline constexpr const char* kNailToolNames[] = {"nailCutter", "nailFiler"};
inline constexpr const char* kNailTag = "Respawn";
inline constexpr const char* kTabBarName = "gridBtns";
inline constexpr const char* kTabBarRestName = "gridPos1";
inline constexpr const char* kPanelRestName = "gridPos2";
inline constexpr const char* kTickName = "tickBtn1";
inline constexpr const char* kBoardHandlers[] = {"level3.decgridIn1", "level3.decApply", "level3.tickNailDecoPress"};

class HoldToolOnNail : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
};

class DecorateNails : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;

    // Game seconds a tap is given to show its effect (a panel sliding in, the tick).
    static constexpr double kSettle = 1.0;

private:
    int nailsDone_ = 0;
    bool stickered_ = false;  // this nail has its sticker; the tick is next
    double lastTap_ = -1e9;
};

// Taps each tab of the board once it rests, until every tab has opened its panel.
class OpenEveryTab : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;
    const std::set<std::string>& opened() const { return opened_; }
    size_t tabCount() const { return tabCount_; }

private:
    std::set<std::string> opened_;
    std::string tapped_;
    size_t tabCount_ = 0;
    double lastTap_ = -1e9;
};

class EveryTabOpenedGoal : public Goal {
public:
    explicit EveryTabOpenedGoal(const OpenEveryTab& tabs) : tabs_(tabs) {}
    bool reached(const SceneView& view, const BotMemory& memory) const override;
    std::string describe() const override { return "every tab of the board has opened its panel"; }

private:
    const OpenEveryTab& tabs_;
};

}  // namespace app::autoplay

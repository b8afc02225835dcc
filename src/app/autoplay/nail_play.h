// How the bot plays the nails beyond tapping pulsing markers. The cutter's target, the
// nail, is live before the press, so a drag would take the cutter for a marker; the
// filer must rest on the nail for a few seconds of contact steps: both are held on the
// nail being worked on (the live trigger tagged "Respawn") until the stage takes the
// tool back. On the board, per nail, the bot picks a design (grid 0) and leaves the
// shaping stages to the pulsing pieces and tools; when the tab bar is back it picks a
// polish colour (grid 1 on even nails, grid 5 on odd ones) and leaves the brush to the
// pulse too; once the tick shows it opens a sticker tab (grids 2 to 4 in turn), taps
// one sticker and the tick.
#pragma once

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
inline constexpr const char* kBoardHandlers[] = {"level3.decgridIn1", "level3.decApply", "level3.nailColorClick",
                                                 "level3.tickNailDecoPress"};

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
    // What the bot does next on the nail: a design, a colour, wait for the polish to be
    // brushed on (the tick shows), a sticker, the tick.
    enum class Step { Design, Colour, Brushing, Sticker, Tick };
    // Opens grid `grid` or, once it is open, taps its item `pick` (modulo its size).
    std::unique_ptr<Task> pickFrom(engine::World& world, const SceneView& view, BotMemory& memory,
                                   engine::Node& bar, int grid, int pick, Step then);

    int nailsDone_ = 0;
    Step step_ = Step::Design;
    double lastTap_ = -1e9;
};

}  // namespace app::autoplay

// How the bot plays the hair spa beyond dragging pulsing tools: two stages mark what to
// do with the hand indicator alone, and ask for a press that is held (the massage of
// the oil layer, the steamer). The spa is won when the styling table opens, which a
// child sees as its page arrows appearing (live triggers named as below).
#pragma once

#include <string>

#include "app/autoplay/strategy.h"

namespace app::autoplay {

// Objects the bot relies on by name.
inline constexpr const char* kHandIndicatorName = "handIndi";
inline constexpr const char* kPageArrowNames[] = {"arrowNext", "arrowBack"};

// When nothing pulses and the hand indicator shows, press what it points at and hold.
// The hand may point before the thing is ready, so a hold that came to nothing is
// tried again after a pause instead of being given up.
class HoldWhereTheHandPoints : public Strategy {
public:
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;

    static constexpr double kRetrySeconds = 2.0;

private:
    std::string lastHeld_;
    double lastTry_ = -1e9;
};

class StylingOpenGoal : public Goal {
public:
    bool reached(const SceneView& view, const BotMemory&) const override;
    std::string describe() const override { return "the styling table is open"; }
};

}  // namespace app::autoplay

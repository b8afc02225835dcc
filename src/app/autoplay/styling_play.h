// How the bot plays the styling area after the hair spa: once through what the area
// offers, as a child shows it off. It taps a style and lets the pulsing comb be used,
// taps a colour of the grid that comes and lets the spray be used, turns the pages to
// the curlers and curls, to the shine pair and shines then takes the shine off, to the
// ornament button and picks an ornament, and leaves through the area's next button.
// The spa's own pieces stop at the styling table, so none of them taps the way out
// early; the run is won when the next scene has loaded.
#pragma once

#include <memory>
#include <string>

#include "app/autoplay/playbook.h"
#include "app/autoplay/strategy.h"

namespace app::autoplay {

// Whether the styling table has opened in this visit of the scene; it stays open
// while a page turn rests the arrows.
class StylingWatch {
public:
    bool open(const SceneView& view);

private:
    std::string scene_;
    bool open_ = false;
};

// A spa piece that passes once the styling table is open.
class UntilStylingOpens : public Strategy {
public:
    UntilStylingOpens(std::unique_ptr<Strategy> piece, std::shared_ptr<StylingWatch> watch)
        : piece_(std::move(piece)), watch_(std::move(watch)) {}
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;

private:
    std::unique_ptr<Strategy> piece_;
    std::shared_ptr<StylingWatch> watch_;
};

// Plays the area's steps in turn (styling_play.cpp has them, one table row each).
class StyleTheHair : public Strategy {
public:
    explicit StyleTheHair(std::shared_ptr<StylingWatch> watch) : watch_(std::move(watch)) {}
    std::unique_ptr<Task> next(engine::World& world, const SceneView& view, BotMemory& memory) override;

    // Game seconds a step may wait for what it started before it is tried again.
    static constexpr double kRetrySeconds = 12;

private:
    std::shared_ptr<StylingWatch> watch_;
    size_t step_ = 0;  // the row of the table being played
    double since_ = 0;
};

// Won once the scene the bot began in has given way to another (the area's next button
// loads the next level).
class SceneLeftGoal : public Goal {
public:
    explicit SceneLeftGoal(std::string scene) : scene_(std::move(scene)) {}
    bool reached(const SceneView& view, const BotMemory&) const override { return view.scene != scene_; }
    std::string describe() const override { return "the next scene after \"" + scene_ + "\" has loaded"; }

private:
    std::string scene_;
};

// The hair spa, then the styling area of `scene`, won when the next scene has loaded.
Playbook stylingPlaybook(std::string scene);

}  // namespace app::autoplay

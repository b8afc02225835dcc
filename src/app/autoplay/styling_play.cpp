/*
 * Drives the styling area as a step machine placed behind the hair spa's pieces. StylingWatch
 * notes when the table opens; from then on the wrapped spa pieces pass and StyleTheHair starts to
 * answer. Some of its steps hand out a tap or drag and move on, others return null while they
 * watch for the result. Waits are timed in game seconds from the last step change, and several
 * fall back to an earlier step when they run too long. stylingPlaybook joins all this into one
 * playbook.
 */
#include "app/autoplay/styling_play.h"

#include <functional>

#include "app/autoplay/hair_spa_play.h"
#include "app/autoplay/level_play.h"
#include "app/autoplay/tap_task.h"
#include "app/autoplay/tool_task.h"
#include "engine/inspect/object_path.h"

namespace app::autoplay {

namespace {

// Handlers of the area's buttons, as bound in the scenes.
constexpr const char* kColourHandler = "level3.HairColorSelect";
constexpr const char* kOrnamentHandler = "level3.changeDecH1";
// The open bracket ends the method name, so the prefix match cannot take a handler whose name
// merely starts the same way.
constexpr const char* kLeaveHandler = "level3.nextlevel(";
constexpr const char* kStyleTag = "dummy";

// The first (or last) live trigger on screen whose object passes `want`.
const TriggerSight* seen(engine::World& world, const SceneView& view,
                         const std::function<bool(const engine::Node&)>& want, bool last = false) {
    // The result points into view.triggers, so it is good only as long as that view. With `last`
    // set, each match replaces the one before.
    const TriggerSight* found = nullptr;
    for (const TriggerSight& t : view.triggers) {
        engine::Node* n = world.resolve(t.node);
        if (n && onScreen(world, t.centre) && want(*n) && (!found || last)) found = &t;
    }
    return found;
}

const TriggerSight* named(engine::World& world, const SceneView& view, const std::string& name) {
    return seen(world, view, [&](const engine::Node& n) { return n.name() == name; });
}

std::unique_ptr<Task> tap(const TriggerSight& t) { return std::make_unique<TapTask>(t.centre, t.path); }

std::unique_ptr<Task> tap(const ButtonSight& b) {
    // front() needs at least one handler; the buttons passed in come from lastButton, which
    // matched one.
    return std::make_unique<TapTask>(b.centre, b.path, "[" + b.handlers.front() + "]");
}

// The last of the buttons on screen bound to `handler` (the first is often the current look).
const ButtonSight* lastButton(const SceneView& view, const std::string& handler) {
    const ButtonSight* found = nullptr;
    for (const ButtonSight& b : view.buttons)
        for (const std::string& h : b.handlers)
            if (h.rfind(handler, 0) == 0) found = &b;
    return found;
}

// The page arrow forward, when it can be pressed (it rests while a page turns).
std::unique_ptr<Task> turnPage(engine::World& world, const SceneView& view) {
    if (const TriggerSight* arrow = named(world, view, kPageArrowNames[0])) return tap(*arrow);
    return nullptr;
}

// The pages rest: both arrows can be pressed again (they rest while a page slides).
bool pagesRest(engine::World& world, const SceneView& view) {
    return named(world, view, kPageArrowNames[0]) && named(world, view, kPageArrowNames[1]);
}

bool settled(const SceneView& view) { return view.pulsing.empty() && view.coverageCount() == 0; }

}  // namespace

bool StylingWatch::open(const SceneView& view) {
    if (view.scene != scene_) {
        scene_ = view.scene;
        open_ = false;
    }
    open_ = open_ || StylingOpenGoal().reached(view, {});
    return open_;
}

std::unique_ptr<Task> UntilStylingOpens::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    if (watch_->open(view)) return nullptr;
    return piece_->next(world, view, memory);
}

void StyleTheHair::go(Step step, const SceneView& view) {
    // Each change of step restarts the clock, so a wait is measured from when its step began.
    step_ = step;
    since_ = view.time;
}

std::unique_ptr<Task> StyleTheHair::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    if (!watch_->open(view)) return nullptr;
    bool late = view.time - since_ > kRetrySeconds;
    auto drag = [&](const TriggerSight& t) { return std::make_unique<ToolTask>(t.node, t.path, t.centre, memory); };
    switch (step_) {
        case Step::Style:
            // The comb comes in pulsing; the level's own piece combs with it.
            // The second style, so that the hair changes for everyone to see.
            if (const TriggerSight* style =
                    seen(world, view, [](const engine::Node& n) { return n.tag() == kStyleTag; }, true)) {
                // The step moves on when the task is handed out, before its outcome is known;
                // Combing then looks for the colour buttons and comes back here if they have not
                // shown after 12 seconds.
                go(Step::Combing, view);
                return tap(*style);
            }
            return nullptr;
        case Step::Combing:
            if (lastButton(view, kColourHandler)) go(Step::Colour, view);
            else if (late) go(Step::Style, view);
            return nullptr;
        case Step::Colour:
            if (const ButtonSight* colour = lastButton(view, kColourHandler)) {
                go(Step::Spraying, view);
                return tap(*colour);
            }
            return nullptr;
        case Step::Spraying:
            // Right after the tap the view can still look settled because nothing has started yet,
            // so a second must pass first. Pulses or coverage points still live after 12 seconds
            // send it back to pick the colour again.
            if (settled(view) && view.time - since_ > 1) go(Step::ToCurlers, view);
            else if (late) go(Step::Colour, view);
            return nullptr;
        case Step::ToCurlers:
            // Turns forward, one page per call, until the curlers are seen with both arrows
            // pressable; while the forward arrow rests, turnPage gives null and the step simply
            // waits.
            if (pagesRest(world, view) && named(world, view, "curler")) go(Step::Curl, view);
            else return turnPage(world, view);
            return nullptr;
        case Step::Curl:
            if (const TriggerSight* curler = named(world, view, "curler")) {
                go(Step::Curling, view);
                return drag(*curler);
            }
            return nullptr;
        case Step::Curling:
            // The curlers can be picked up again a second after a curl.
            if (settled(view) && named(world, view, "curler") && view.time - since_ > 1.2) go(Step::ToShine, view);
            else if (late) go(Step::Curl, view);
            return nullptr;
        case Step::ToShine:
            if (pagesRest(world, view) && named(world, view, "shiner")) go(Step::Shine, view);
            else return turnPage(world, view);
            return nullptr;
        case Step::Shine:
        case Step::Remove: {
            bool shine = step_ == Step::Shine;
            if (const TriggerSight* tool = named(world, view, shine ? "shiner" : "removerH")) {
                go(shine ? Step::Shining : Step::Removing, view);
                return drag(*tool);
            }
            return nullptr;
        }
        case Step::Shining:
        case Step::Removing: {
            // Done when the other one's turn has come.
            bool shine = step_ == Step::Shining;
            // After shining, sight of "removerH" means success and leads to Remove; after
            // removing, sight of "shiner" leads on to the ornaments. If only the tool just used is
            // seen again, it is tried once more without waiting; with neither in view the step
            // waits up to 12 seconds before the retry.
            if (named(world, view, shine ? "removerH" : "shiner")) go(shine ? Step::Remove : Step::ToOrnaments, view);
            else if (late || named(world, view, shine ? "shiner" : "removerH")) go(shine ? Step::Shine : Step::Remove, view);
            return nullptr;
        }
        case Step::ToOrnaments:
            if (const TriggerSight* button = named(world, view, "decBtn1"); button && pagesRest(world, view)) {
                go(Step::OrnamentGrid, view);
                return tap(*button);
            }
            return turnPage(world, view);
        case Step::OrnamentGrid:
            // The grid gets half a second before an ornament is taken; if no ornament button has
            // shown after 12 seconds, the step goes back to the button that opens it.
            if (lastButton(view, kOrnamentHandler) && view.time - since_ > 0.5) go(Step::Ornament, view);
            else if (late) go(Step::ToOrnaments, view);
            return nullptr;
        case Step::Ornament:
            if (const ButtonSight* ornament = lastButton(view, kOrnamentHandler)) {
                go(Step::Leave, view);
                return tap(*ornament);
            }
            return nullptr;
        case Step::Leave:
            if (const ButtonSight* out = lastButton(view, kLeaveHandler); out && view.time - since_ > 1) {
                go(Step::Done, view);
                return tap(*out);
            }
            return nullptr;
        case Step::Done: break;
    }
    return nullptr;
}

Playbook stylingPlaybook(std::string nextScene) {
    Playbook p = hairSpaPlaybook();
    // One watch is shared by the wrapped pieces and StyleTheHair, so they change over on the same
    // answer.
    auto watch = std::make_shared<StylingWatch>();
    // The ad closer and the pulsing tools (the comb, the spray) serve the styling too.
    for (auto& piece : p.strategies)
        if (!dynamic_cast<CloseAd*>(piece.get()) && !dynamic_cast<UsePulsingObject*>(piece.get()))
            piece = std::make_unique<UntilStylingOpens>(std::move(piece), watch);
    // It goes last, so the ad closer and the pulsing tools are asked before it at every step.
    p.strategies.push_back(std::make_unique<StyleTheHair>(watch));
    p.goal = std::make_unique<SceneLoadedGoal>(std::move(nextScene));
    return p;
}

}  // namespace app::autoplay

#include "app/autoplay/styling_play.h"

#include <functional>
#include <vector>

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

namespace {

// What a step of the area sees: the scene, and how long the step has waited.
struct Look {
    engine::World& world;
    const SceneView& view;
    BotMemory& memory;
    double waited;

    const TriggerSight* named(const char* name) const { return autoplay::named(world, view, name); }
    bool late() const { return waited > StyleTheHair::kRetrySeconds; }
    std::unique_ptr<Task> drag(const char* name) const {
        const TriggerSight* t = named(name);
        return t ? std::make_unique<ToolTask>(t->node, t->path, t->centre, memory) : nullptr;
    }
    std::unique_ptr<Task> press(const char* handler, double after = 0) const {
        const ButtonSight* b = lastButton(view, handler);
        return b && waited > after ? tap(*b) : nullptr;
    }
};

// One step of the area. A step that acts gives its task once what it acts on is there;
// a step that waits is done when `done` holds, and goes back a row (to try again) when
// it is late or `again` holds. A step with `pages` turns the pages forward until it can
// act or is done, and never goes back. Every step, acted or done, hands on to the next.
using Act = std::function<std::unique_ptr<Task>(const Look&)>;
using Test = std::function<bool(const Look&)>;

struct StylingStep {
    Act act = {};
    Test done = {};
    Test again = {};
    bool pages = false;
};

StylingStep acts(Act act) { return {.act = std::move(act)}; }
StylingStep waits(Test done, Test again = {}) { return {.done = std::move(done), .again = std::move(again)}; }
StylingStep turnsPagesTo(const char* tool) {
    return {.done = [tool](const Look& l) { return pagesRest(l.world, l.view) && l.named(tool); }, .pages = true};
}
Test shown(const char* name) {
    return [name](const Look& l) { return l.named(name) != nullptr; };
}

const std::vector<StylingStep>& stylingSteps() {
    static const std::vector<StylingStep> steps = {
        // The second style, so that the hair changes for everyone to see; the comb comes
        // in pulsing and the level's own piece combs with it, until the colours come.
        acts([](const Look& l) -> std::unique_ptr<Task> {
            const TriggerSight* style = seen(l.world, l.view, [](const engine::Node& n) { return n.tag() == kStyleTag; }, true);
            return style ? tap(*style) : nullptr;
        }),
        waits([](const Look& l) { return lastButton(l.view, kColourHandler) != nullptr; }),
        // A colour, and the pulsing spray used until it settles.
        acts([](const Look& l) { return l.press(kColourHandler); }),
        waits([](const Look& l) { return settled(l.view) && l.waited > 1; }),
        // A curl; the curlers can be picked up again a second after it.
        turnsPagesTo("curler"),
        acts([](const Look& l) { return l.drag("curler"); }),
        waits([](const Look& l) { return settled(l.view) && l.named("curler") && l.waited > 1.2; }),
        // The shine, then the shine taken off: each is done when the other's turn has come.
        turnsPagesTo("shiner"),
        acts([](const Look& l) { return l.drag("shiner"); }),
        waits(shown("removerH"), shown("shiner")),
        acts([](const Look& l) { return l.drag("removerH"); }),
        waits(shown("shiner"), shown("removerH")),
        // An ornament from its grid, then the way out.
        {.act = [](const Look& l) -> std::unique_ptr<Task> {
             const TriggerSight* button = l.named("decBtn1");
             return button && pagesRest(l.world, l.view) ? tap(*button) : nullptr;
         },
         .pages = true},
        waits([](const Look& l) { return lastButton(l.view, kOrnamentHandler) && l.waited > 0.5; }),
        acts([](const Look& l) { return l.press(kOrnamentHandler); }),
        acts([](const Look& l) { return l.press(kLeaveHandler, 1); }),
    };
    return steps;
}

}  // namespace

std::unique_ptr<Task> StyleTheHair::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    if (!watch_->open(view) || step_ >= stylingSteps().size()) return nullptr;
    const StylingStep& step = stylingSteps()[step_];
    const Look look{world, view, memory, view.time - since_};
    auto advance = [&](size_t to) {
        step_ = to;
        since_ = view.time;
    };
    if (step.act) {
        if (std::unique_ptr<Task> task = step.act(look)) {
            advance(step_ + 1);
            return task;
        }
    } else if (step.done(look)) {
        advance(step_ + 1);
        return nullptr;
    } else if (!step.pages && (look.late() || (step.again && step.again(look)))) {
        advance(step_ - 1);
        return nullptr;
    }
    return step.pages ? turnPage(world, view) : nullptr;
}

Playbook stylingPlaybook(std::string scene) {
    Playbook p = hairSpaPlaybook();
    auto watch = std::make_shared<StylingWatch>();
    // The ad closer and the pulsing tools (the comb, the spray) serve the styling too.
    for (auto& piece : p.strategies)
        if (!dynamic_cast<CloseAd*>(piece.get()) && !dynamic_cast<UsePulsingObject*>(piece.get()))
            piece = std::make_unique<UntilStylingOpens>(std::move(piece), watch);
    p.strategies.push_back(std::make_unique<StyleTheHair>(watch));
    p.goal = std::make_unique<SceneLeftGoal>(std::move(scene));
    return p;
}

}  // namespace app::autoplay

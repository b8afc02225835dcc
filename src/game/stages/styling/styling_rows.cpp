// The styling area's rows of the tool tables: the arrows and style buttons pressed in
// place, the comb, spray and curlers dragged over the hair's points, the shine pair
// rubbed on the gloss, the ornament button; and "comb2" and "spray", which the tables
// hold though no stage uses them yet.
#include "game/level/effects.h"
#include "game/level/tool_rows.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"
#include "game/stages/styling/styling_steps.h"

namespace game {

namespace {

using Sty = StylingStages;
using Hand = HandIndicator<Sty>;

engine::Node& upperStyleOf(Sty& level, engine::Node&) { return *level.upperStyle; }
engine::Node& shineOf(Sty& level, engine::Node&) { return *level.shine; }

// Over the hair being applied, hidden until the tool reaches it.
constexpr Hand kOverHair{Show::Hidden, upperStyleOf, 3.5f, 0.0f};
constexpr Hand kNearHead{Show::Keep, head<Sty>, 0.6f, -16.0f};
constexpr Hand kHidden{Show::Hidden};

void arrowPressed(Sty& level, engine::Node& arrow) { level.ArrowPress(arrow); }
void stylePressed(Sty& level, engine::Node& button) { level.HairStylestyleSelect(button); }
void ornamentPressed(Sty& level, engine::Node& button) { level.StylingStages::decGridCome(button); }

void curlerPressed(Sty& level, engine::Node& tool) {
    if (tool.name() != "curler") return;
    level.curlerTouch(tool);
    playChildParticles(level, tool, 2);
}

void sparkleOnTool(Sty& level, engine::Node& tool) { styling::sparkle(level, tool, stage::parentOf(tool)); }

void quietMakeup(Sty& level, engine::Node&) { stop(level, level.makeupParticle); }

// A make-up brush let go before it painted a point pulses again: it is still the way on.
void dropBrush(Sty& level, engine::Node& brush) {
    quietMakeup(level, brush);
    if (level.MaskCounter == 0) setPulse(brush, true);
}

void quietSpray(Sty& level, engine::Node& tool) {
    stopChildParticles(level, tool, 1);
    stop(level, level.makeupParticle);
    stop(level, level.spraySound);
}

// Whichever styling tool is let go, every one of them falls quiet.
void quietStyling(Sty& level, engine::Node&) {
    for (const auto* sound : {&level.combSound, &level.rubSound, &level.spraySound, &level.curlerSound})
        stop(level, *sound);
    stopChildParticles(level, *level.brush1, 1);
    stopChildParticles(level, *level.brush2, 1);
    for (const engine::NodeRef& curler : level.curlers) stopChildParticles(level, *curler, 2);
}

std::vector<PressRow<Sty>> pressRows() {
    return {
        {.match = {{"brush"}}, .hand = kNearHead, .collider = childOf<0>, .tool = {.grow = 0.1f}},
        {.match = {{"comb2"}}, .hand = kNearHead, .collider = childOf<0>, .tool = {.scale = uniform(0.9f)}},
        {.match = {{"spray"}}, .hand = kNearHead, .collider = childOf<0>, .tool = {.scale = uniform(0.9f)}},
        {.match = {.tag = "dummy1"}, .other = arrowPressed},
        {.match = {.tag = "dummy"}, .other = stylePressed},
        {.match = {{"brush1", "brush2", "curler"}}, .hand = kOverHair, .collider = childOf<0>, .other = curlerPressed},
        {.match = {{"shiner", "removerH"}}, .hand = kOverHair, .collider = shineOf, .other = sparkleOnTool},
        {.match = {{"decBtn1"}}, .other = ornamentPressed},
    };
}

std::vector<ReleaseRow<Sty>> releaseRows() {
    return {
        {.match = {{"brush"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.grow = -0.1f}, .other = dropBrush},
        {.match = {{"comb2"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.scale = uniform(0.8f)},
         .other = quietMakeup},
        {.match = {{"spray"}}, .hand = kHidden, .collider = childOf<0>, .tool = {.scale = uniform(0.8f)},
         .other = quietSpray},
        {.match = {{"brush1", "brush2"}}, .hand = kHidden, .collider = childOf<0>, .pulseOn = true,
         .other = quietStyling},
        {.match = {{"curler"}}, .hand = kHidden, .collider = childOf<0>, .other = quietStyling},
        {.match = {{"shiner", "removerH"}}, .hand = kHidden, .collider = shineOf},
    };
}

std::vector<ContactRow<Sty>> contactBeginRows() {
    return {
        {"brushCollider", By::Tag, "mask", [](Sty& l, engine::Node&, engine::Node& o) { l.brushRub(o); }},
        {"brushCollider1", By::Tag, "mask", [](Sty& l, engine::Node&, engine::Node& o) { l.brushRubbing1(o); }},
        {"brushCollider2", By::Tag, "mask", [](Sty& l, engine::Node&, engine::Node& o) { l.brushRubbing2(o); }},
        // The curler itself, not its contact collider.
        {"curlerCollider", By::Tag, "mask",
         [](Sty& l, engine::Node& self, engine::Node& o) { l.curlerRubbing(stage::parentOf(self), o); }},
    };
}

std::vector<ContactRow<Sty>> contactContinueRows() {
    return {
        {"shiner", By::Name, "shine", [](Sty& l, engine::Node&, engine::Node&) { l.shinerRub(); }},
        {"removerH", By::Name, "shine", [](Sty& l, engine::Node&, engine::Node&) { l.removerHRub(); }},
    };
}

}  // namespace

const ToolRows<StylingStages>& StylingStages::toolRows() {
    static const ToolRows<StylingStages> rows{pressRows(), releaseRows(), contactBeginRows(), contactContinueRows()};
    return rows;
}

}  // namespace game

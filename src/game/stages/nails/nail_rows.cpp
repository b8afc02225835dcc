// The nails' rows of the tool tables: the three marker sets, the cutter and the filer,
// and the contacts of their colliders with the nail being worked on, in the tables'
// order. "The current nail" is nails[nailCounter].
#include "engine/physics/box_trigger.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/level/tool_rows.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

namespace {

using Nails = NailStages;

engine::Node& currentNailOf(Nails& level, engine::Node&) {
    return *engine::at(level.nails, level.nailCounter, "nails");
}

void pickToCut(Nails& level, engine::Node& marker) { level.circleClickCutter(marker); }
void pickToFile(Nails& level, engine::Node& marker) { level.circleClickFiler(marker); }
void pickToDecorate(Nails& level, engine::Node& marker) { level.circleClickDeco(marker); }

// The filer's press also opens the current nail to its contact; its release leaves it open.
void openCurrentNail(Nails& level, engine::Node& tool) {
    require<engine::BoxTrigger>(currentNailOf(level, tool)).setEnabled(true);
}

void stopDust(Nails& level, engine::Node& tool) { stopChildParticles(level, tool, 1); }

void cut(Nails& level, engine::Node&, engine::Node& nail) { level.cutNailFun(nail); }
void file(Nails& level, engine::Node&, engine::Node& nail) { level.filerRub(nail); }

ToolRows<Nails> makeRows() {
    using Hand = HandIndicator<Nails>;
    constexpr Hand kHidden{Show::Hidden};
    return {
        .press =
            {
                {.match = {{}, "circle0"}, .other = pickToCut},
                {.match = {{}, "circle1"}, .other = pickToFile},
                {.match = {{}, "circle2"}, .other = pickToDecorate},
                {.match = {{"nailCutter"}}, .hand = {Show::Shown, currentNailOf, 0.5f, -34.0f},
                 .collider = childOf<0, Nails>, .tool = {.scale = uniform(0.9f)}},
                {.match = {{"nailFiler"}}, .hand = {Show::Shown, currentNailOf, 0.2f, 0.0f},
                 .collider = childOf<0, Nails>, .tool = {.scale = uniform(0.5f), .rotation = 20.0f},
                 .other = openCurrentNail, .otherEnables = currentNailOf, .staysEnabled = currentNailOf},
            },
        .release =
            {
                {.match = {{"nailCutter"}}, .hand = kHidden, .collider = childOf<0, Nails>,
                 .tool = {.scale = uniform(0.5f)}, .pulseOn = true},
                {.match = {{"nailFiler"}}, .hand = kHidden, .collider = childOf<0, Nails>,
                 .tool = {.scale = uniform(0.3f), .rotation = 0.0f}, .pulseOn = true, .other = stopDust},
            },
        .contactBegin =
            {
                {"cutterCollider", By::Tag, "Respawn", cut},
                {"filerCollider", By::Tag, "Respawn", file},
            },
        .contactContinue =
            {
                {"filerCollider", By::Tag, "Respawn", file},
            },
    };
}

}  // namespace

const ToolRows<NailStages>& NailStages::toolRows() {
    static const ToolRows<NailStages> rows = [] {
        ToolRows<NailStages> all = makeRows();
        addArtRows(all);
        return all;
    }();
    return rows;
}

}  // namespace game

/*
 * Walks a stage's closing list in order: a usual step becomes a call to the shared stage or effect
 * helpers, fed from StageEnd, and any other entry runs its own callable. Nodes are checked only
 * when a step asks for them. A SceneFault leaves the loop, so neither the later steps nor the next
 * stage run.
 */
#include "game/stages/common/stage_end.h"

#include <string>

#include "engine/core/scene_fault.h"
#include "game/level/effects.h"
#include "game/stages/common/stage_steps.h"

namespace game::stage {

namespace {

// A list without Disarm and Home may therefore leave the tool null.
engine::Node& need(engine::Node* node, const char* what) {
    if (!node) throw engine::SceneFault(std::string("a stage's end has no ") + what);
    return *node;
}

void usualStep(LevelCore& level, const StageEnd& end, Usual step) {
    switch (step) {
    case Usual::Disarm:
        if (end.disarm == Disarm::Coverage) disarmTool(need(end.tool, "tool"), need(end.collider, "collider"));
        else disarmRubbingTool(need(end.tool, "tool"), need(end.collider, "target"));
        break;
    case Usual::Home: sendHome(level, need(end.tool, "tool"), !end.keepScale); break;
    case Usual::Bar: resetProgressBar(level); break;
    case Usual::Burst: playBurst(level); break;
    case Usual::Voice: speak(level); break;
    case Usual::Chime: play(level, level.completion); break;
    case Usual::StopEffects:
        for (const engine::Ref<engine::Particles>& effect : end.effects) stop(level, effect);
        break;
    case Usual::StopSounds:
        for (const engine::Ref<engine::Sound>& sound : end.sounds) stop(level, sound);
        break;
    case Usual::Rays: parkRays(level); break;
    }
}

}  // namespace

void completeStage(LevelCore& level, const StageEnd& end, std::initializer_list<EndStep> steps) {
    for (const EndStep& step : steps) {
        if (step.usual) usualStep(level, end, *step.usual);
        else step.own();
    }
    // startStage gets a string built from the view; an empty name starts nothing.
    if (!end.next.empty()) level.startStage(std::string(end.next));
}

}  // namespace game::stage

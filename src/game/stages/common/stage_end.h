// A stage's completion, written once: the tool disarmed and sent home, the bar reset,
// the burst, the girl's voice and the completion sound, the stage's sounds and effects
// stopped, the highlight parked and the next stage started. Stages differ in which of
// these they have and in their order, so the order is data: a list of the usual steps,
// with the stage's own steps (a lambda) where it has them. The next stage always comes
// last.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/level/level_core.h"

namespace game::stage {

enum class Usual {
    Disarm,       // the tool's collider (see Disarm) and grab area off, isStop set
    Home,         // the tool sent home (its scale reset unless keepScale)
    Bar,          // the bar reset and hidden
    Burst,        // one element of `explosion`
    Voice,        // the girl's voice
    Chime,        // `completion`
    StopEffects,  // the stage's effects stopped
    StopSounds,   // the stage's sounds stopped
    Rays,         // the highlight parked out of view
};

// One step of the list: a usual one, or the stage's own.
struct EndStep {
    EndStep(Usual usual) : usual(usual) {}
    template <class Fn, class = decltype(std::declval<Fn&>()())>
    EndStep(Fn fn) : own(std::move(fn)) {}
    std::optional<Usual> usual;
    std::function<void()> own;
};

// How the tool is disarmed: a coverage stage's contact collider (a child of the tool),
// or a rubbing stage's target (its pulse goes off too).
enum class Disarm { Coverage, Rubbing };

struct StageEnd {
    engine::Node* tool = nullptr;
    Disarm disarm = Disarm::Coverage;
    engine::Node* collider = nullptr;  // the collider Disarm switches off
    bool keepScale = false;            // Home leaves the tool's scale as it is
    std::vector<engine::Ref<engine::Particles>> effects = {};  // stopped by StopEffects
    std::vector<engine::Ref<engine::Sound>> sounds = {};       // stopped by StopSounds
    std::string_view next = {};                                // "" ends the chain here
};

// Runs `steps` in order, then starts `end.next`.
void completeStage(LevelCore& level, const StageEnd& end, std::initializer_list<EndStep> steps);

// The order most stages use.
inline constexpr Usual kDisarm = Usual::Disarm, kHome = Usual::Home, kBar = Usual::Bar, kBurst = Usual::Burst,
                       kVoice = Usual::Voice, kChime = Usual::Chime, kStopEffects = Usual::StopEffects,
                       kStopSounds = Usual::StopSounds, kRays = Usual::Rays;

}  // namespace game::stage

// The steps the polish brush, the mixture brush and the form filer share. Each counts
// the coverage points it touches on the nail; the last point disarms the tool, clears
// the points and ends with the same feedback at the polish layer.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/node.h"
#include "game/stages/nails/nail_stages.h"

namespace game::nails {

// One touched point of `points`: counted, the rubbing sound and the sparkle there, its
// mask on and collider off, the bar grown by 1/M. True on the M-th point.
bool touchPoint(NailStages& level, engine::Node& points, engine::Node& collision);

// The M-th point: `tool` disarmed (its contact child's box, isStop, its own box), every
// point cleared, the stage's own steps, then the bar reset, a burst at the polish layer,
// the voice, the sparkle and the rubbing sound stopped around the completion sound, and
// `next` started.
void finishLayer(NailStages& level, engine::Node& tool, engine::Node& points, const std::function<void()>& own,
                 std::string_view next);

// A random burst (kept as applyEffect) played at the polish layer decoNail[1].
void burstAtPolish(NailStages& level);

// The polish brush put away, as the tick and a design do: its contact child's box and
// its own box off, isStop set, shrunk and sent to its parking place.
void parkPolishBrush(NailStages& level);

}  // namespace game::nails

// A button that cannot do anything yet looks dimmed until it can: its plate and what is
// drawn on it (caption, icon) fade to a lower opacity and keep their colours, so it
// still reads as the same button, only asleep.
#pragma once

#include "engine/core/node.h"

namespace game {

inline constexpr float kDimmedAlpha = 0.4f;

// Every Image and Label of the button and of its children at kDimmedAlpha, or back at
// full opacity.
void setDimmed(engine::Node& button, bool dimmed);

}  // namespace game

// The parental gate's panel, carried by every scene through the scene frame so that any
// way out (a store link, an ad's page) finds a gate: a dimmed screen that takes every
// press, a card with the question in words, three dots for the taps made, nine number
// keys and a cancel button. Only the first scene's gate lives on.
#pragma once

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

// Object names, stable for tests and the autoplay bot.
inline constexpr const char* kGateName = "ParentalGate";         // root, carries the script
inline constexpr const char* kGatePanelName = "Panel";           // child 0, shown while open
inline constexpr const char* kGateKeysName = "Keys";             // in the card: keys "Key0".."Key8"
inline constexpr const char* kGateCancelName = "CancelButton";   // in the card
inline constexpr const char* kGateLockName = "GateLock";         // on a button that opens the gate

engine::Node& addParentalGate(engine::World& world);

// Makes `button` a button that opens the gate: a lock on its top right corner shows
// while the gate is locked. `size` is the button's size.
void addGateLock(engine::World& world, engine::Node& button, engine::Vec2 size);

}  // namespace content

// The steps every stage is made of, named once for every family: arming a tool and a
// coverage layer, touching a coverage point, growing and resetting the progress bar,
// fading a picture with the bar, disarming a tool, sending it home and parking the
// highlight. A stage's completion is stage_end.h.
#pragma once

#include "engine/core/node.h"
#include "game/level/level_core.h"

namespace game::stage {

// The factor a rubbing stage's fill moves toward 1 by, per contact step (some stages
// use kFastFill).
inline constexpr float kFillFactor = 0.009f;
inline constexpr float kFastFill = 0.014f;
// A fill stage is complete once the fill reaches this.
inline constexpr float kFillDone = 0.9f;

// The object's parent; a root has none, which is a fault of the scene.
engine::Node& parentOf(const engine::Node& node);

// Enables T's grab area and pulse and clears its isStop, without moving the rays.
void enableTool(engine::Node& tool);
// Arm tool T: enableTool, then the highlight under T's parent at its home.
void armTool(LevelCore& level, engine::Node& tool);
// Puts the highlight under `parent` at local (0, 0, 0).
void placeRays(LevelCore& level, engine::Node& parent);
// Park the rays: local (100, 0, 0) under their current parent, out of view.
void parkRays(LevelCore& level);

// Arm coverage layer L: every point active, its mask on or off, its circle collider on.
void armCoverageLayer(engine::Node& layer, bool masksOn);
// A point a tool just touched: its mask set as given, its circle collider off so it
// counts once.
void markPoint(engine::Node& point, bool maskOn);
// Every point of a finished layer: active as given, mask as given, collider as given.
void settleLayer(engine::Node& layer, bool active, bool masksOn, bool collidersOn);

// Shows the progress bar and adds 1/N to it, N being the layer's point count.
void growBar(LevelCore& level, const engine::Node& layer);
// A tool touched coverage point `point` of `layer`: `MaskCounter` counts it, `bubbles`
// plays there (a missing effect is one fault line, and the touch still counts), the
// point is marked (mask as given) and the bar grows by 1/N. True once the counter
// reaches N - `early` (the rinse completes one point early).
bool touchPoint(LevelCore& level, engine::Node& point, const engine::Node& layer, bool maskOn, int early = 0);
// Fill step: shows the bar and moves fillValue toward 1 by `factor`; the bar shows it.
void fillStep(LevelCore& level, float factor = kFillFactor);
float barValue(LevelCore& level);
// Reset the progress bar: value 0, fillValue 0, bar hidden.
void resetProgressBar(LevelCore& level);

// Alpha follow: the sprite's alpha set to v through the scratch colour `cl`, so its
// red, green and blue stay as they are.
void alphaFollow(LevelCore& level, engine::Node& sprite, float v);
void alphaFollowChildren(LevelCore& level, engine::Node& parent, float v);

// The end of a coverage stage: the tool's contact collider and grab area off, isStop set.
void disarmTool(engine::Node& tool, engine::Node& contactCollider);
// The end of a rubbing stage: the target's box collider off, the tool's grab area and
// pulse off, isStop set, so no later contact step reaches the handler.
void disarmRubbingTool(engine::Node& tool, engine::Node& target);
// Send T home: scale (1, 1, 1) when asked, then 0.4 s easeInCubic to local (0, 0, 0).
void sendHome(LevelCore& level, engine::Node& tool, bool resetScale);

}  // namespace game::stage

// The steps the styling stages share: starting and dropping an application on the
// hair's coverage points, counting a touched point, handing the applied hair over to
// `lowerStyle` and putting the tool away, choosing a button among its siblings, and
// sending the grids away.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/stages/styling/styling_stages.h"

namespace game::styling {

// Where a hidden grid rests: this far right of `gridPos2`, out of view.
inline constexpr engine::Vec3 kGridAway{10, 0, 0};
inline constexpr float kGridMove = 0.4f;
// Where the comb or the spray waits, local to its holder, while the other one works.
inline constexpr engine::Vec3 kParked{-14, 0.1f, 0};
// Where the comb and the spray go when their work is done, or a page turn ends it.
inline constexpr engine::Vec3 kCombAway{-17.36f, 3.05f, 0};
inline constexpr engine::Vec3 kSprayAway{-17.71f, 2.65f, 0};

// Every point under hairMask active, its mask off, its circle collider on.
void armHair(StylingStages& level);
// Every point inactive, mask and collider off: an unfinished application is dropped.
void dropHair(StylingStages& level);
// A new application: `lowerStyle` opaque, `upperStyle` shown, counter and bar at 0.
void startApplication(StylingStages& level);
// A tool touched `point`: it counts once (mask on, collider off), the fill and the bar
// grow by 1/N. True on the (N - 1)-th point, which completes the application.
bool touchHair(StylingStages& level, engine::Node& point);
// `upperStyle` hidden; `lowerStyle` shown with its picture, position (world or local)
// and scale.
void handOver(StylingStages& level, bool worldPosition);
// `lowerStyle` fully opaque again, its colour kept.
void lowerOpaque(StylingStages& level);
// A finished application put away: its points dropped, the hair handed over (handOver,
// by world or local position), the tool sent to `away` (sendBrushAway) and `lowerStyle`
// opaque again.
void putAway(StylingStages& level, engine::Node& tool, engine::Vec3 away, bool worldPosition);

// Every child of the chosen button's parent back to (1, 1, 0), then `chosen` scaled.
void chooseAmong(engine::Node& chosen, engine::Vec3 scale);
// A chosen colour or ornament stands at this scale among its siblings.
inline constexpr engine::Vec3 kChosenItem{1.1f, 1.1f, 0};
// The selection ring on `chosen`.
void ringOn(StylingStages& level, engine::Node& chosen);
// sparkParticle played on `at`, made a child of `parent` (at `scale` when given).
void sparkle(StylingStages& level, engine::Node& at, engine::Node& parent, std::optional<engine::Vec3> scale = {});

// clcikParticle played at a chosen colour or ornament.
void burstOn(StylingStages& level, engine::Node& chosen);

// Every colour grid (and the ornament grid when asked) slides to its hidden place.
void sendGridsAway(StylingStages& level, bool ornamentsToo);
// Every curler's grab area off and its particle effect stopped.
void quietCurlers(StylingStages& level);
// Every curler's grab area on or off.
void setCurlers(StylingStages& level, bool on);
// The comb and the spray: grab area and pulse on or off, isStop the opposite.
void setBrush(engine::Node& brush, bool armed);
// The comb or the spray leaves for `away` (0.5 s, easeInCubic).
void sendBrushAway(StylingStages& level, engine::Node& brush, engine::Vec3 away);

}  // namespace game::styling

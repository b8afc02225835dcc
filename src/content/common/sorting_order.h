// The sorting orders of the level scenes, back to front, in one place: the girl's
// sprites first, then the table, her hand, the foam and water, the tray, the tools and
// the feedback drawn over them. Anything that must show over the girl draws above
// kGirlLastOrder.
#pragma once

namespace content {

inline constexpr int kGirlFirstOrder = 10;
inline constexpr int kGirlLastOrder = 22;

namespace level_order {
inline constexpr int kTable = 23;
inline constexpr int kHand = 24;
inline constexpr int kFoam = 30;        // the first foam picture; foam2 draws one above
inline constexpr int kWater = 33;
inline constexpr int kDrops = 34;       // shampoo drops and dust
inline constexpr int kTray = 40;
inline constexpr int kRays = 45;
inline constexpr int kBubbles = 55;
inline constexpr int kTool = 60;
inline constexpr int kToolInUse = 61;
inline constexpr int kHandIndicator = 70;
inline constexpr int kBursts = 80;
inline constexpr int kFingerEffect = 90;
}  // namespace level_order

}  // namespace content

// The game's about text: who made what. Shown by the menus' about panel; the Twemoji
// licence (CC-BY 4.0) asks for this credit wherever the pictures are shown.
#pragma once

namespace content {

inline constexpr const char* kAboutText =
    "Sparkle Salon\n"
    "\n"
    "Emoji pictures: Twemoji by Twitter, Inc. and other contributors,\n"
    "licensed under CC-BY 4.0 (creativecommons.org/licenses/by/4.0).\n"
    "\n"
    "Letters: the Andika typeface by SIL International (SIL Open Font License).";

}  // namespace content

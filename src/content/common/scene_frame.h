// The pieces every scene carries, menus and levels alike: the exit panel that answers
// the back key with a "leave the game?" dialog, and the background sound object. Only
// the first scene's panel lives on (it survives loads); the copies built with later
// scenes remove themselves at creation, so every builder simply calls addSceneFrame.
#pragma once

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace content {

// Object names, stable for tests and the autoplay bot.
inline constexpr const char* kExitPanelName = "ExitPanel";          // root, carries the ExitPanel script
inline constexpr const char* kExitDialogName = "ExitDialog";        // child 0 of the panel
inline constexpr const char* kExitYesName = "YesButton";            // in the dialog: quits
inline constexpr const char* kExitNoName = "NoButton";              // in the dialog: dismisses
inline constexpr const char* kBackgroundSoundName = "BackgroundSound";  // child 1: the music
inline constexpr const char* kMenuMusic = "music_menu";    // the menus' loop
inline constexpr const char* kLevelMusic = "music_level";  // the levels' loop

// Builds the panel as a root of the scene being built and returns it. The dialog starts
// hidden; the background sound is a looping Sound of `music` that plays while its object
// is active (the surviving panel's takes the clip of each later scene).
engine::Node& addSceneFrame(engine::World& world, const char* music);

// Marks the scene being built as a menu: with the families ad profile the banner shows
// on menus only.
void markMenu(engine::World& world);

}  // namespace content

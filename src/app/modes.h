// The ways `salon` runs. Each returns the process exit status.
#pragma once

#include "app/game.h"

namespace app {

int runWindow(Game& game);        // play in a window; without a display, the headless demo
int runHeadless(Game& game);      // step the first scene for --frames frames
int runAutomation(Game& game);    // JSON lines on stdin/stdout
int runAutoplay(Game& game);      // the bot plays options().names[0]
int runCheckScenes(Game& game);   // build and check scenes
int runMonkey(Game& game);        // random input over the scenes until something goes wrong

}  // namespace app

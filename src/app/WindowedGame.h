#pragma once
// The game in a window: frames in real time, each drawn in the draw phase and shown; the mouse or
// a finger as the pointer; the window's focus, minimise and close as the platform's focus, pause
// and quit; the wall clock as the game's clock; sound when there is an audio device.
#include "app/Options.h"

namespace app {

// Runs until the window is closed (or, with --frames, for that many frames). 1 when no window
// can be opened.
int RunWindowed(const Options& o);

}  // namespace app

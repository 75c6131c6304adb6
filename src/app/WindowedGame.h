#pragma once
// The game in a window: frames in real time, each drawn in the draw phase and shown; the mouse or
// a finger as the pointer; the window's focus, minimise and close as the platform's focus, pause
// and quit; the wall clock as the game's clock; sound when there is an audio device.
#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace app {

// One frame after another of the game in its window.
class WindowedGame {
 public:
  // Longest frame the game is stepped by: after a stall the game slows down rather than jumps.
  static constexpr double kMaxFrame = 0.1;

  // Draws every start of the host (restarts included) into the window; made before host.Start().
  WindowedGame(engine::render::Window& window, GameHost& host);

  // The window's events become the pointer and the life cycle; then, unless the game is quitting
  // or paused, the screen takes the window's size and the game steps `dt` seconds (at most
  // kMaxFrame) with its clock at `clock`, drawn and shown. Whether the game stepped. A game that
  // closed itself in that frame quits.
  bool Frame(double dt, double clock);
  bool quit() const { return quit_; }

 private:
  engine::render::Window& window_;
  GameHost& host_;
  engine::render::SceneRenderer painter_;
  engine::render::Window::Lifecycle life_;
  bool quit_ = false;
};

// Runs until the window is closed (or, with --frames, for that many frames). 1 when no window
// can be opened.
int RunWindowed(const Options& o);

}  // namespace app

/*
 * Plays the game in real time inside a window. The loop measures the time since its last pass and
 * hands it to the game with the current clock; a frame then takes in the window's events, sets
 * size and clock, and steps the runtime, whose draw hook paints and presents. Closing the window
 * and a game that closes itself both raise the same quit flag, which ends the loop.
 */
#include "app/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TextEntry.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"

namespace app {

namespace {
constexpr double kFramePace = 1.0 / 60.0;
}  // namespace

WindowedGame::WindowedGame(engine::render::Window& window, GameHost& host)
    : window_(window),
      host_(host),
      painter_(window.renderer()),
      life_{[this](bool focused) { host_.runtime().ApplicationFocus(focused); },
            [this](bool paused) { host_.runtime().ApplicationPause(paused); }, [this] { quit_ = true; }} {
  // Runs for each runtime the host starts, so a restarted game gets its own draw hook and sound
  // device. A missing device is only logged.
  host_.SetOnStart([this](engine::Runtime& rt) {
    rt.AddHook(engine::Phase::Draw, [this, &rt] {
      painter_.Draw(rt);
      window_.Present();
    });
    if (rt.Get<engine::AudioSystem>().OpenDevice())
      engine::log::Info("sound: playing through the audio device");
    else
      engine::log::Info("sound: no audio device, the game is silent");
  });
}

bool WindowedGame::Frame(double dt, double clock) {
  // The runtime is a new one after a restart: point the typing at this frame's.
  window_.SetTextEntry(&host_.runtime().Get<engine::TextEntry>());
  // Comes before the test below, since these events are what raise quit_ or pause the window.
  window_.PumpEvents(host_.runtime().Get<engine::PointerInput>(), life_);
  if (quit_ || window_.paused()) return false;
  glm::ivec2 size = window_.pixelSize();
  host_.runtime().Get<engine::Screen>().SetSize(size.x, size.y);
  host_.clock().Set(clock);
  host_.runtime().Step(static_cast<float>(std::min(dt, kMaxFrame)));
  // The game closed itself (its save is done): the window closes as if the player had closed it.
  if (host_.closeRequested()) quit_ = true;
  return true;
}

int RunWindowed(const Options& o) {
  std::string error;
  auto window = engine::render::Window::Open("Velmora", error);
  if (!window) {
    std::fprintf(stderr, "velmora: no window can be opened (%s); velmora --headless runs without one\n",
                 error.c_str());
    return 1;
  }

  engine::SystemClock wall;
  HostConfig cfg;
  cfg.startTime = o.startTime ? *o.startTime : wall.Now();
  cfg.clockFollowsFrames = false;
  cfg.logNotifications = false;
  if (o.seed) cfg.seed = *o.seed;
  // Keeps the game's clock a fixed distance from the real one: started at 1000 when the wall says
  // 5000, the offset is -4000, and a minute later the game sees 1060.
  const double clockOffset = cfg.startTime - wall.Now();

  GameHost host(cfg);
  WindowedGame game(*window, host);
  host.Start();

  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long long frames = 0;
  while (!game.quit()) {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / ticks;
    // Updated before a paused pass is skipped, so time spent paused does not pile up into the next
    // dt. Skipped passes do not count towards --frames either.
    last = now;
    if (!game.Frame(dt, wall.Now() + clockOffset)) continue;
    if (o.frames && ++frames >= *o.frames) break;
    if (!window->vsync()) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
      // Without vsync nothing else holds the pace, so the rest of the frame is slept away: 4 ms
      // spent leaves about 12.7, cut to 12 whole milliseconds.
      if (spent < kFramePace) SDL_Delay(static_cast<Uint32>((kFramePace - spent) * 1000.0));
    }
  }
  host.Quit();
  return 0;
}

}  // namespace app

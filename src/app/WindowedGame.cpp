#include "app/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/GameHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/PointerInput.h"
#include "engine/log/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"

namespace app {

namespace {
// Longest frame the game is stepped by: after a stall the game slows down rather than jumps.
constexpr double kMaxFrame = 0.1;
constexpr double kFramePace = 1.0 / 60.0;
}  // namespace

int RunWindowed(const Options& o) {
  std::string error;
  auto window = engine::render::Window::Open("Velmora", error);
  if (!window) {
    std::fprintf(stderr, "velmora: no window can be opened (%s); velmora --headless runs without one\n",
                 error.c_str());
    return 1;
  }
  engine::render::SceneRenderer painter(window->renderer());

  engine::SystemClock wall;
  HostConfig cfg;
  cfg.startTime = o.startTime ? *o.startTime : wall.Now();
  cfg.utcOffset = wall.UtcOffsetSeconds();
  cfg.clockFollowsFrames = false;
  if (o.seed) cfg.seed = *o.seed;
  const double clockOffset = cfg.startTime - wall.Now();

  GameHost host(cfg);
  host.SetOnStart([&painter, &window](engine::Runtime& rt) {
    rt.AddHook(engine::Phase::Draw, [&painter, &window, &rt] {
      painter.Draw(rt);
      window->Present();
    });
    if (rt.Get<engine::AudioSystem>().OpenDevice())
      engine::log::Info("sound: playing through the audio device");
    else
      engine::log::Info("sound: no audio device, the game is silent");
  });
  host.Start();

  bool quit = false;
  engine::render::Window::Lifecycle life{[&](bool focused) { host.runtime().ApplicationFocus(focused); },
                                         [&](bool paused) { host.runtime().ApplicationPause(paused); },
                                         [&] { quit = true; }};
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long long frames = 0;
  while (!quit) {
    window->PumpEvents(host.runtime().Get<engine::PointerInput>(), life);
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / ticks;
    last = now;
    if (quit || window->paused()) continue;
    glm::ivec2 size = window->pixelSize();
    host.runtime().Get<engine::Screen>().SetSize(size.x, size.y);
    host.clock().Set(wall.Now() + clockOffset);
    host.runtime().Step(static_cast<float>(std::min(dt, kMaxFrame)));
    if (o.frames && ++frames >= *o.frames) break;
    if (!window->vsync()) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
      if (spent < kFramePace) SDL_Delay(static_cast<Uint32>((kFramePace - spent) * 1000.0));
    }
  }
  host.Quit();
  return 0;
}

}  // namespace app

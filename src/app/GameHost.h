#pragma once
// One run of the game on the engine: start, quit and start again on the same store, move the clock,
// send the app to the background. The windowed front end and the headless runner both drive it.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Runtime.h"

namespace app {

struct HostConfig {
  double startTime = 0;  // wall clock at start, seconds since 1970 UTC
  // Local time minus universal time, in seconds; none: the system's time zone (TZ) at the clock's
  // time, so a daylight-saving change or the zone of the environment applies as on a device.
  std::optional<int> utcOffset;
  unsigned long long seed = 5489u;  // every random draw
  // The clock moves with the frames (headless runs); otherwise the driver sets it (the window
  // keeps it on the wall clock).
  bool clockFollowsFrames = true;
  bool game = true;  // open the game's loading scene at start (off: the bare engine)
  // Keep the name of every notification sent, for the runner's dump. The list only grows, so a
  // windowed session, which never dumps, keeps none.
  bool logNotifications = true;
};

class GameHost {
 public:
  explicit GameHost(HostConfig cfg);
  ~GameHost();

  // Throws engine::json::TableError, before anything starts, when a configuration table is broken.
  void Start();
  // Called at the end of every start, restarts included: the front end attaches to the new runtime.
  void SetOnStart(std::function<void(engine::Runtime&)> fn) { onStart_ = std::move(fn); }
  // Quits as the platform would: the quit event, then everything is torn down.
  void Quit();
  void Restart();
  bool running() const { return rt_ != nullptr; }

  engine::Runtime& runtime() { return *rt_; }
  engine::ManualClock& clock() { return *clock_; }
  // Steps n frames, fewer when the game closes itself on the way.
  void Frames(long long n);
  // The game asked to be closed (the native side's "CloseGame", once its save is done): the front
  // end steps no further frame and ends the program with success.
  bool closeRequested();
  // Pause and lose focus, let `seconds` pass on the wall clock, come back.
  void Background(double seconds);

  static constexpr float kFrame = 1.0f / 60.0f;

 private:
  HostConfig cfg_;
  double clockAtQuit_;
  std::unique_ptr<engine::Runtime> rt_;
  engine::ManualClock* clock_ = nullptr;
  std::function<void(engine::Runtime&)> onStart_;
};

}  // namespace app

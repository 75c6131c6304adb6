#pragma once
// One place ticks every timer: a duration with complete and update callbacks, looped or not, in
// game (scaled) or real (unscaled) time. A looped timer fires at most once per frame and carries the
// time past its period into the next one, so over many frames it fires as often as its period fits
// into the time (a loop shorter than a frame fires every frame).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Object;
class FrameTime;

struct TimerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TimerHandle&) const = default;
};

struct TimerOptions {
  std::function<void(float elapsed)> onUpdate{};
  bool isLooped = false;
  bool useRealTime = false;
  // The timer is cancelled once this object is destroyed.
  Handle<Object> owner{};
};

class TimerService {
 public:
  TimerHandle Register(float duration, std::function<void()> onComplete, TimerOptions options = {});
  void Cancel(TimerHandle h);
  void Pause(TimerHandle h);
  void Resume(TimerHandle h);
  void CancelAll();
  // Pauses the timers that are running and records them; ResumeAll resumes exactly those, so a
  // timer paused before stays paused. The calls do not nest: a second PauseAll adds what has started
  // since, and one ResumeAll undoes them all, so an unmatched PauseAll cannot hold timers for good.
  // A Pause or Resume of one timer in between is the later word and takes it off the record.
  void PauseAll();
  void ResumeAll();

  bool IsDone(TimerHandle h) const;  // finished, cancelled or unknown
  bool IsPaused(TimerHandle h) const;
  float GetTimeElapsed(TimerHandle h) const;
  float GetTimeRemaining(TimerHandle h) const;
  std::size_t activeCount() const;

  // Advances every timer by the frame's time; timers registered during the tick start next frame.
  void Tick(float scaledDt, float realDt);

 private:
  struct Timer {
    std::uint64_t id;
    float duration;
    double elapsed = 0;  // summed in double: 60 float frames of 1/60 s fall short of 1 s
    std::function<void()> onComplete;
    TimerOptions opt;
    bool paused = false;
    bool pausedByAll = false;  // by PauseAll, for ResumeAll to undo
    bool done = false;
    bool hasOwner = false;
  };
  const Timer* Find(TimerHandle h) const;
  Timer* Find(TimerHandle h);

  std::vector<Timer> timers_;
  std::vector<Timer> added_;
  std::uint64_t nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace engine

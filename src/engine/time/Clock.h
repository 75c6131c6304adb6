#pragma once
// The wall clock: seconds since 1970 in universal time, plus the device's offset to local time.
// Injectable so tests and the headless runner can set the date.
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1 January 1970 00:00 UTC, with fraction.
  virtual double Now() const = 0;
  // Local time minus universal time, in seconds.
  virtual int UtcOffsetSeconds() const = 0;
  // Called once per frame with the real frame time; a simulated clock follows the frames.
  virtual void OnFrame(double realDt) {}
};

// The offset of the system's time zone (the TZ environment variable, else the machine's zone) at
// that universal time, daylight saving included.
inline int SystemZoneOffsetAt(double utcSeconds) {
  auto t = static_cast<std::time_t>(std::floor(utcSeconds));
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

class SystemClock : public Clock {
 public:
  double Now() const override {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
  }
  int UtcOffsetSeconds() const override { return SystemZoneOffsetAt(Now()); }
};

// A clock that stands still unless moved, or follows the frames when `followFrames` is set. Its
// offset is a fixed one, or the system zone's at the clock's own time (UseSystemZone), so that a
// daylight-saving change happens when the clock passes it.
class ManualClock : public Clock {
 public:
  explicit ManualClock(double start = 0, int utcOffset = 0, bool followFrames = true)
      : now_(start), offset_(utcOffset), follow_(followFrames) {}
  double Now() const override { return now_; }
  int UtcOffsetSeconds() const override { return systemZone_ ? SystemZoneOffsetAt(now_) : offset_; }
  void OnFrame(double realDt) override {
    if (follow_) now_ += realDt;
  }
  void Set(double t) { now_ = t; }
  void Advance(double s) { now_ += s; }
  void SetUtcOffset(int s) {
    offset_ = s;
    systemZone_ = false;
  }
  void UseSystemZone() { systemZone_ = true; }

 private:
  double now_;
  int offset_;
  bool follow_;
  bool systemZone_ = false;
};

}  // namespace engine

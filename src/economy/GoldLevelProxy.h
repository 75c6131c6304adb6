#pragma once
// The gold level's free entries: one more per 21 600 s, at most 2, from virus level 20 on. The
// count-down spans restarts through the saved refresh time; the main screen sets onUpdate for its
// per-second display of the time to the next entry.
#include <functional>

#include "engine/mvc/Proxy.h"
#include "engine/time/TimerService.h"

class GoldLevelProxy : public engine::mvc::Proxy {
 public:
  static constexpr double kPeriod = 21600;
  static constexpr int kMaxFree = 2;
  static constexpr int kFromLevel = 20;

  GoldLevelProxy() : Proxy("GoldLevelProxy") {}
  ~GoldLevelProxy() override;

  bool IsTimeKeeping() const;
  // Credits the entries earned since the count-down began and runs it while fewer than 2 are free.
  void TimerPlay();
  void ResetTimer();
  bool running() const { return static_cast<bool>(_timer); }
  std::function<void(double)> onUpdate;

 private:
  void Tick();
  engine::TimerHandle _timer;
};

#pragma once
// The daily reset of the endless run's counters (free runs and videos of the day): once per start,
// at the first start of a new local day. The reset day is saved as "DayRefreshTime", the time
// stamp of the local midnight that began it.
#include "core/base/Singleton.h"

namespace Tindrel {

class TimeRefreshTask : public Singleton<TimeRefreshTask> {
 public:
  static constexpr const char* kKey = "DayRefreshTime";
  static inline double refreshTime = 0;
  int hour = 0;

  void Init();
  // Resets the endless counters on a new day; true when it did.
  bool DoRefresh();
  // A new day since the reset day began: the reset day moves to today's local midnight, so however
  // many days passed there is one reset, and the starts after it on the same day reset nothing.
  bool CheckAndRefresh();
  void SetRefreshTime(double stamp);

 private:
  friend Singleton<TimeRefreshTask>;
  TimeRefreshTask() = default;
};

}  // namespace Tindrel

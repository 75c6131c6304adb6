#pragma once
// The daily reset of the timed features. (Seam: the login asks for it; the reset arrives with the
// feature.)
#include "core/base/Singleton.h"

namespace Tindrel {

class TimeRefreshTask : public Singleton<TimeRefreshTask> {
 public:
  void DoRefresh() {}

 private:
  friend Singleton<TimeRefreshTask>;
  TimeRefreshTask() = default;
};

}  // namespace Tindrel

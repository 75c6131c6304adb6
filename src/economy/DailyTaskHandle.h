#pragma once
// The daily tasks. (Seam: the login and the won virus level report progress; the tasks arrive with
// the feature.)
#include "core/base/Singleton.h"

// The kinds of task; the value minus 1 is the row of the DailyTask table.
enum class DailyTaskType {
  DailyLogin = 1,
  Revive_3 = 2,
  CoinReward_3 = 3,
  UpGrade_5 = 4,
  GetItem_20 = 5,
  PassLevel_5 = 6,
  Destroy_1000 = 7,
  FinishTask_5 = 8
};

class DailyTaskHandle : public Singleton<DailyTaskHandle> {
 public:
  void Init() {}
  void AddProgress(DailyTaskType type, int value) {}

 private:
  friend Singleton<DailyTaskHandle>;
  DailyTaskHandle() = default;
};

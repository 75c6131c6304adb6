#pragma once
// The six tasks of the day, drawn at the 05:00 local refresh: the login, three revives, three kinds
// drawn from 3-7, and the task of finishing the other five. Progress comes from every reporter in the
// game; a finished task shows a toast once and counts for the final task. The rewards are paid
// here (the screen only asks), each only while its task is finished and not yet collected.
#include <array>
#include <cstdint>
#include <string>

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

struct DailyTaskVO {
  DailyTaskType type = DailyTaskType::DailyLogin;
  int progress = 0;
  int progressMax = 1;
  float rate = 0;
  int index = 0;
  int rewardState = 0;
  bool isFinish() const { return progress >= progressMax; }
};

class DailyTaskHandle : public Singleton<DailyTaskHandle> {
 public:
  static constexpr int kSlots = 6;
  static constexpr int REFRESH_TIME = 5;
  static constexpr int kVideoTimes = 3;
  static constexpr double kMinEaring = 1000;
  static constexpr const char* KEY_TYPE = "TaskType_";
  static constexpr const char* KEY_PROGRESS = "TaskProgress_";
  static constexpr const char* KEY_REWARD = "TaskReward_";
  float earingTime = 600;
  double todayEaring = 0;

  // Today's tasks: reloaded while the task day lasts, else drawn anew.
  void Init();
  // Init when the task day has ended since: a list opened after the clock passed 05:00 shows the
  // new day's tasks, not yesterday's until its count-down runs out.
  void RefreshIfDayOver();
  void AddProgress(DailyTaskType type, int value);
  bool IsReward(int index) const;
  bool IsReward() const;
  void SetRewardState(int index);
  int GetDailyTaskType(int index) const;
  int GetIndex(DailyTaskType type) const;
  const std::array<DailyTaskVO, kSlots>& GetList() const { return _list; }
  bool HasTasks() const { return _hasList; }
  // Seconds to the next local 05:00.
  int GetTime();
  void SaveAllTaskPrefs() const;
  std::string GetAllTaskProgress() const;
  float GetRewardCoin(int index) const;
  // Pays the reward of a slot: the login's in gold, the others in diamonds, three times as much
  // after a video; the final task's only after a video. The amount paid, 0 when the slot's task is
  // not finished, already collected, or needs the video.
  double Collect(int index, bool video);
  // The amount Collect would pay.
  double RewardOf(int index, bool video) const;
  static void SetTaskPrefs(const std::string& key, int index, int value);
  static int GetTaskPrefs(const std::string& key, int index);

 private:
  friend Singleton<DailyTaskHandle>;
  DailyTaskHandle() = default;
  void Create();
  void Draw();
  bool Reload();
  void Fill(int slot, DailyTaskType type, int progress, int rewardState);
  void Complete(const DailyTaskVO& task);
  void RebuildIndex();

  std::array<DailyTaskVO, kSlots> _list{};
  std::array<int, 3> _taskMiddle{};
  std::array<int, 9> _slotOf{};
  bool _hasList = false;
  bool _created = false;
  double _refreshTime = 0;
};

/*
 * Keeps the day's six tasks in _list, with _slotOf leading from a kind to its slot. Init first
 * lets Create settle the login reward, then either reloads the saved slots or draws new ones, and
 * rebuilds _slotOf last. AddProgress changes memory only; SaveAllTaskPrefs writes the kind,
 * progress and paid mark of each slot, while Fill takes the goal and reward from the table again
 * on each load. Collect is where a reward is marked, paid and saved.
 */
#include "economy/DailyTaskHandle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/base/GameUtils.h"
#include "core/base/Notify.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/CoinAnimArg.h"
#include "economy/DailyClock.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

constexpr int kKinds = 8;

// Kinds run from 1 to 8 and index the nine entries of _slotOf directly, leaving entry 0 unused;
// check a kind here before using it as an index.
bool KnownKind(int kind) {
  return kind >= 1 && kind <= kKinds;
}

// A reward that reads as 0 makes Collect return before it marks the slot, so such a task stays
// uncollected.
float UnitOr0(const std::string& text) {
  try {
    return GameUtils::UnitToFloat(text);
  } catch (const std::invalid_argument&) {
    engine::log::Warn("daily task reward {} is not a number; using 0", text);
    return 0;
  }
}

// Needs a known kind, because kind - 1 indexes the titles unchecked. The first {0} becomes the
// goal from the table, or 0 when the table has no such row.
std::string Title(int kind) {
  const auto& rows = G::DailyTaskConfig();
  std::string title = LanguageConfig::TASK_TITLE[static_cast<std::size_t>(kind - 1)];
  int count = kind - 1 < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(kind - 1)].Count : 0;
  auto at = title.find("{0}");
  if (at != std::string::npos) title.replace(at, 3, std::to_string(count));
  return title;
}

std::int64_t NowTicks() {
  return daily_clock::TicksOf(DateTime::Now());
}

}  // namespace

void DailyTaskHandle::Create() {
  // Runs once per process, before Init touches the saved day, because the comparison below needs
  // the old task time and Fill needs todayEaring.
  if (_created) return;
  _created = true;
  earingTime = 600;
  if (G::GetTaskTime() < NowTicks()) {
    double perSecond = MergeSystem::Instance().GetEarningDuration();
    // Ten minutes of earning with a floor of 1000: 5 per second gives 3000, while 1 per second
    // gives 600 and is raised to 1000. The amount is saved as text, so a restart within the same
    // task day reads it back instead of following the current earning rate.
    todayEaring = std::max(kMinEaring, perSecond * earingTime);
    G::SetTodayEaring(GameUtils::DoubleToUnit3(todayEaring));
  } else {
    // A malformed saved value reads as 1K.
    todayEaring = UnitOr0(G::GetTodayEaring());
  }
}

void DailyTaskHandle::Init() {
  Create();
  // An ended day clears the flag, which makes the next line skip Reload and draw. Reload is tried
  // only with the flag set, and a failed Reload also ends in a draw.
  if (G::GetTaskTime() <= NowTicks()) G::SetTaskRefresh(0);
  if (G::GetTaskRefresh() == 0 || !Reload()) Draw();
  RebuildIndex();
}

void DailyTaskHandle::RefreshIfDayOver() {
  if (!_hasList || G::GetTaskTime() <= NowTicks()) Init();
}

void DailyTaskHandle::Fill(int slot, DailyTaskType type, int progress, int rewardState) {
  const auto& rows = G::DailyTaskConfig();
  int kind = static_cast<int>(type);
  DailyTaskVO& t = _list[static_cast<std::size_t>(slot)];
  t.type = type;
  t.progress = progress;
  t.index = slot;
  t.rewardState = rewardState;
  // Without a table row the task can still be finished with one step, but it pays nothing.
  if (kind - 1 >= static_cast<int>(rows.size())) {
    engine::log::Error("DailyTask table has no row {} for task kind {}", kind - 1, kind);
    t.progressMax = 1;
    t.rate = 0;
    return;
  }
  const DailyTaskStruct& row = rows[static_cast<std::size_t>(kind - 1)];
  t.progressMax = row.Count;
  // The login rate is an amount of gold taken from todayEaring; for the other kinds it is the
  // table's value.
  t.rate = type == DailyTaskType::DailyLogin ? static_cast<float>(todayEaring) : UnitOr0(row.ValueNum);
}

bool DailyTaskHandle::Reload() {
  // Progress since the last save exists only in memory, so it is written first; otherwise the read
  // below would roll it back.
  if (_hasList) SaveAllTaskPrefs();
  // All slots are read and checked before the first Fill, so a bad slot returns with _list
  // unchanged. A negative progress reads as 0, and a paid mark other than 1 reads as unpaid.
  std::array<int, kSlots> types{}, progress{}, rewards{};
  for (int i = 0; i < kSlots; ++i) {
    types[i] = GetTaskPrefs(KEY_TYPE, i);
    progress[i] = std::max(0, GetTaskPrefs(KEY_PROGRESS, i));
    rewards[i] = GetTaskPrefs(KEY_REWARD, i) == 1 ? 1 : 0;
    if (!KnownKind(types[i])) {
      engine::log::Warn("saved daily task slot {} has unknown kind {}; today's tasks are drawn anew", i,
                        types[i]);
      return false;
    }
  }
  for (int i = 0; i < kSlots; ++i) Fill(i, static_cast<DailyTaskType>(types[i]), progress[i], rewards[i]);
  for (int i = 0; i < 3; ++i)
    _taskMiddle[static_cast<std::size_t>(i)] = types[static_cast<std::size_t>(i + 2)];
  _hasList = true;
  return true;
}

void DailyTaskHandle::Draw() {
  std::vector<int> left{3, 4, 5, 6, 7};
  auto& random = engine::Runtime::Current().random();
  for (int i = 0; i < 3; ++i) {
    auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
    _taskMiddle[static_cast<std::size_t>(i)] = left[pick];
    // The drawn kind is removed so that the three differ, as _slotOf has room for one slot per
    // kind. Drawing index 1 first gives kind 4 and leaves 3, 5, 6 and 7.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  Fill(0, DailyTaskType::DailyLogin, 0, 0);
  Fill(1, DailyTaskType::Revive_3, 0, 0);
  for (int i = 0; i < 3; ++i)
    Fill(i + 2, static_cast<DailyTaskType>(_taskMiddle[static_cast<std::size_t>(i)]), 0, 0);
  Fill(5, DailyTaskType::FinishTask_5, 0, 0);
  // Set before the save, because SaveAllTaskPrefs does nothing without a list.
  _hasList = true;
  SaveAllTaskPrefs();
  // Called for its side effect: it puts the next 05:00 into _refreshTime, which the next line
  // saves as the end of the task day.
  GetTime();
  G::SetTaskTime(daily_clock::TicksOf(DateTime(_refreshTime)));
  G::SetTaskRefresh(1);
}

void DailyTaskHandle::RebuildIndex() {
  _slotOf.fill(-1);
  if (!_hasList) return;
  // Should two slots hold the same kind, the later one wins and the earlier gets no progress.
  for (int i = 0; i < kSlots; ++i) _slotOf[static_cast<std::size_t>(_list[i].type)] = i;
}

void DailyTaskHandle::Complete(const DailyTaskVO& task) {
  int kind = static_cast<int>(task.type);
  notify::Send("TIP_VIEW_SHOW", engine::Format("{0}   {1}", Title(kind), LanguageConfig::TASK_COMPLETE));
  AnalyzeManager::Instance().MissionFinish(kind);
}

void DailyTaskHandle::AddProgress(DailyTaskType type, int value) {
  auto kind = static_cast<int>(type);
  if (!KnownKind(kind)) return;
  int slot = _slotOf[static_cast<std::size_t>(kind)];
  if (slot < 0 || !_hasList) return;
  DailyTaskVO& task = _list[static_cast<std::size_t>(slot)];
  // A finished task takes no more progress, which is why its toast and its step for the final task
  // happen only once.
  if (task.isFinish()) return;
  // Not capped at the goal: 2 of 3 plus 5 is stored as 7 and counts as finished.
  task.progress += value;
  if (task.isFinish()) {
    Complete(task);
    int last = _slotOf[static_cast<std::size_t>(DailyTaskType::FinishTask_5)];
    // The final task must not count itself, so only the other kinds add a step to it.
    if (type != DailyTaskType::FinishTask_5 && last >= 0) {
      DailyTaskVO& final = _list[static_cast<std::size_t>(last)];
      if (!final.isFinish()) {
        final.progress += 1;
        if (final.isFinish()) Complete(final);
      }
    }
  }
  // Set whenever some reward is waiting, even if this call finished nothing.
  if (IsReward()) G::FinishTaskTips = true;
}

bool DailyTaskHandle::IsReward(int index) const {
  if (!_hasList || index < 0 || index >= kSlots) return false;
  const DailyTaskVO& t = _list[static_cast<std::size_t>(index)];
  return t.isFinish() && t.rewardState == 0;
}

bool DailyTaskHandle::IsReward() const {
  for (int i = 0; i < kSlots; ++i)
    if (IsReward(i)) return true;
  return false;
}

// Marks the slot as collected without paying; Collect sets the mark itself.
void DailyTaskHandle::SetRewardState(int index) {
  if (!_hasList || index < 0 || index >= kSlots) return;
  _list[static_cast<std::size_t>(index)].rewardState = 1;
  SaveAllTaskPrefs();
}

int DailyTaskHandle::GetDailyTaskType(int index) const {
  if (!_hasList || index < 0 || index >= kSlots) return 0;
  return static_cast<int>(_list[static_cast<std::size_t>(index)].type);
}

int DailyTaskHandle::GetIndex(DailyTaskType type) const {
  auto kind = static_cast<int>(type);
  return KnownKind(kind) && _hasList ? _slotOf[static_cast<std::size_t>(kind)] : -1;
}

int DailyTaskHandle::GetTime() {
  DateTime now = DateTime::Now();
  double midnight = now.SecondsSince1970() - now.TimeOfDay();
  double target = midnight + REFRESH_TIME * 3600.0;
  // From 05:00 on the target is tomorrow: at 03:00 the result is 7200, at exactly 05:00 it is
  // 86400, and at 06:00 it is 82800.
  if (now.Hour() > REFRESH_TIME - 1) target += daily_clock::kDay;
  _refreshTime = target;
  return static_cast<int>(std::floor(target - now.SecondsSince1970()));
}

void DailyTaskHandle::SetTaskPrefs(const std::string& key, int index, int value) {
  GamePrefsHelper::Instance().prefs.SetInt(key + std::to_string(index), value);
}

int DailyTaskHandle::GetTaskPrefs(const std::string& key, int index) {
  // A missing key reads as 0, which is not a known kind, so Reload rejects slots that were never
  // saved.
  return GamePrefsHelper::Instance().prefs.GetInt(key + std::to_string(index), 0);
}

void DailyTaskHandle::SaveAllTaskPrefs() const {
  if (!_hasList) return;
  for (int i = 0; i < kSlots; ++i) {
    const DailyTaskVO& t = _list[static_cast<std::size_t>(i)];
    SetTaskPrefs(KEY_TYPE, i, static_cast<int>(t.type));
    SetTaskPrefs(KEY_PROGRESS, i, t.progress);
    SetTaskPrefs(KEY_REWARD, i, t.rewardState);
  }
}

std::string DailyTaskHandle::GetAllTaskProgress() const {
  std::string out;
  if (!_hasList) return out;
  for (const DailyTaskVO& t : _list) {
    // Finished and collected tasks are left out, so the text is empty when nothing is open.
    if (t.isFinish() || t.rewardState == 1) continue;
    out += engine::Format("{0} {1}/{2} \n", Title(static_cast<int>(t.type)), t.progress, t.progressMax);
  }
  return out;
}

float DailyTaskHandle::GetRewardCoin(int index) const {
  if (!_hasList || index < 0 || index >= kSlots) return 0;
  // Looks at neither progress nor the paid mark, and Collect does not use it.
  return UnitOr0(G::TaskFirePowerCost) * _list[static_cast<std::size_t>(index)].rate;
}

double DailyTaskHandle::RewardOf(int index, bool video) const {
  if (!IsReward(index)) return 0;
  const DailyTaskVO& t = _list[static_cast<std::size_t>(index)];
  // The final task pays its plain rate, and only with a video; for the others a rate of 20 becomes
  // 60 with a video.
  if (t.type == DailyTaskType::FinishTask_5) return video ? t.rate : 0;
  return static_cast<double>(t.rate) * (video ? kVideoTimes : 1);
}

double DailyTaskHandle::Collect(int index, bool video) {
  // Checked at the payment itself, so a second press of a row that was paid meanwhile pays nothing.
  double amount = RewardOf(index, video);
  // Leaves the slot unmarked, so the final task asked for without a video can still be collected
  // later with one.
  if (amount <= 0) return 0;
  DailyTaskVO& t = _list[static_cast<std::size_t>(index)];
  // Marked before the notification goes out, so a receiver that asks for the same slot again gets
  // 0.
  t.rewardState = 1;
  AnalyzeManager::Instance().MissionGetReward(static_cast<int>(t.type));
  notify::Send(t.type == DailyTaskType::DailyLogin ? "GOLD_UPDATE_ANIM" : "DIAMOND_UPDATE_ANIM",
               CoinAnimArg{amount, {0, 0}});
  // The paid mark and the payment land in one save (the daily step writes the tasks' slots).
  GameDataManager::Instance().SaveData();
  return amount;
}

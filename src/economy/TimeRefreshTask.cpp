/*
 * Compares the clock with a saved day stamp and clears the endless counters once that day has
 * passed. Init has to load the stamp before DoRefresh, because a stamp of 0 is taken as a first
 * run.
 */
#include "economy/TimeRefreshTask.h"

#include "core/base/InvariantText.h"
#include "core/base/MergeUtils.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/DailyClock.h"
#include "engine/log/Log.h"

namespace Tindrel {

void TimeRefreshTask::Init() {
  std::string text = GamePrefsHelper::Instance().prefs.GetString(kKey, "0");
  auto v = ParseInt64(text);
  if (v && *v >= 0) {
    refreshTime = static_cast<double>(*v);
    return;
  }
  engine::log::Warn("saved value of {} is not valid ({}); using 0", kKey, text);
  refreshTime = 0;
}

bool TimeRefreshTask::DoRefresh() {
  if (!CheckAndRefresh()) return false;
  GameGlobalData::endlessLevelVideoCount = 0;
  GameGlobalData::endlessLevelFreeCount = 0;
  return true;
}

bool TimeRefreshTask::CheckAndRefresh() {
  double today = daily_clock::TodayMidnightStamp() + hour * 3600.0;
  // With no day stored yet, today is only recorded and the counters stay as they are.
  if (refreshTime == 0) {
    SetRefreshTime(today);
    return false;
  }
  if (MergeUtils::GetCurrentTimeStamp() < refreshTime + daily_clock::kDay) return false;
  SetRefreshTime(today);
  return true;
}

void TimeRefreshTask::SetRefreshTime(double stamp) {
  refreshTime = stamp;
  // Written as a whole number because Init parses the text as an integer.
  GamePrefsHelper::Instance().prefs.SetString(kKey, std::to_string(static_cast<std::int64_t>(stamp)));
}

}  // namespace Tindrel

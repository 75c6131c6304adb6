/*
 * Keeps the timed earning boosts and turns them into one multiplier. AddList merges a new boost
 * into one of the same type, GetBuff and Save drop those that have ended, and one timer follows
 * the normal boost to switch the gold effect on and off. Save writes each boost as a line of text,
 * and Recovery feeds the lines back through AddList with the time that is left.
 */
#include "economy/EarningBuffManager.h"

#include <algorithm>
#include <cmath>

#include "core/base/InvariantText.h"
#include "core/base/MergeUtils.h"
#include "core/base/Notify.h"
#include "data/GamePrefsHelper.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

double EarningBuffManager::Now() {
  return MergeUtils::GetCurrentTime();
}

int EarningBuffManager::CheckAndRemove() {
  double now = Now();
  // The comparison is strict, so a boost ending exactly now is still kept.
  return static_cast<int>(
      std::erase_if(_buffs, [now](const EarningBuff& b) { return b.GetOverTime() < now; }));
}

double EarningBuffManager::GetBuff() {
  if (_buffs.empty()) return 1.0;
  // Ended boosts are gone before the notification, so a receiver that calls GetBuff does not find
  // them again.
  if (CheckAndRemove() > 0) notify::Send("MAIN_VIEW_SET_EARNING_UP");
  double sum = 1.0;
  // Strengths add up and do not multiply: boosts of 5 and 1 give 1 + 5 + 1 = 7.
  for (const EarningBuff& b : _buffs) sum += b.GetBuff();
  return sum;
}

double EarningBuffManager::GetNormalBuffTime() const {
  double now = Now();
  double left = 0;
  // Ended boosts may still be in the list, as nothing is removed here; they count as 0 and not as
  // negative time.
  for (const EarningBuff& b : _buffs)
    if (b.GetType() == AddType_Normal) left += std::max(0.0, b.GetOverTime() - now);
  return left;
}

const EarningBuff* EarningBuffManager::GetNormalBuff() const {
  double now = Now();
  // The result points into _buffs, so do not keep it across an add or a removal.
  for (const EarningBuff& b : _buffs)
    if (b.GetType() == AddType_Normal && b.GetOverTime() - now > 0) return &b;
  return nullptr;
}

void EarningBuffManager::AddList(double buff, double time, int type) {
  for (EarningBuff& b : _buffs) {
    if (b.GetType() != type) continue;
    // A normal boost gains time and ignores the new strength, so a second 5 for 150 s lasts longer
    // instead of becoming 10. The other type gains strength and ignores the new time.
    if (type == AddType_Normal)
      b.AddOverTime(time);
    else
      b.AddBuff(buff);
    return;
  }
  _buffs.emplace_back(buff, Now() + time, type, time);
}

void EarningBuffManager::AddListAndStart(double buff, double time) {
  AddList(buff, time, AddType_Normal);
  RestartTimer();
  notify::Send("MAIN_VIEW_SET_EARNING_UP");
}

void EarningBuffManager::AddListAndStartBuff(double buff, double time) {
  AddList(buff, time, AddType_ChangeBuff);
  RestartTimer();
  notify::Send("MAIN_VIEW_SET_EARNING_UP");
}

void EarningBuffManager::RestartTimer() {
  // An armed timer is left alone even when its boost was just extended; when it fires, the
  // callback finds time left and arms again for the rest.
  if (_buffs.empty() || _timer) return;
  const EarningBuff* normal = GetNormalBuff();
  if (!normal) return;
  auto t = static_cast<float>(normal->GetOverTime() - Now());
  if (t <= 0) return;
  notify::Send("MAIN_VIEW_SET_GOLD_FX", true);
  _timer = engine::Runtime::Current().timers().Register(t, [] {
    auto& self = Instance();
    // The handle must be emptied first, or RestartTimer would return at its check for an armed
    // timer.
    self.CancelTimer();
    if (self.GetNormalBuff())
      self.RestartTimer();
    else
      notify::Send("MAIN_VIEW_SET_GOLD_FX", false);
  });
}

void EarningBuffManager::CancelTimer() {
  if (_timer) PluginExtensions::CancelGracefully(_timer);
  _timer = {};
}

std::string EarningBuffManager::Format(const EarningBuff& b) {
  // Parse splits at the underscore and expects this order, so change the two together.
  return RoundTripText(b.GetBuff()) + "_" + RoundTripText(b.GetOverTime()) + "_" +
         std::to_string(b.GetType()) + "_" + RoundTripText(b.GetLength());
}

std::optional<EarningBuffManager::Saved> EarningBuffManager::Parse(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('_', start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Three parts are the form without a length, four the form with it; any other number is
  // rejected.
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  auto buff = engine::ParseDouble(parts[0]);
  auto over = engine::ParseDouble(parts[1]);
  auto type = ParseInt(parts[2]);
  if (!buff || !over || !type || *buff < 0) return std::nullopt;
  if (*type != AddType_Normal && *type != AddType_ChangeBuff) return std::nullopt;
  Saved s{*buff, *over, *type, std::nullopt};
  if (parts.size() == 4) {
    auto length = engine::ParseDouble(parts[3]);
    if (!length || *length < 0) return std::nullopt;
    s.length = *length;
  }
  return s;
}

void EarningBuffManager::Save() {
  // Ended boosts are dropped first so that they are not written.
  CheckAndRemove();
  GamePrefs& prefs = GamePrefsHelper::Instance().prefs;
  // A count of 0 rather than nothing: boosts saved earlier must not come back under a clock set back.
  prefs.SetInt(keyCount, static_cast<int>(_buffs.size()));
  // Keys left from a longer list stay behind, but Recovery stops at the saved count and does not
  // read them.
  for (std::size_t i = 0; i < _buffs.size(); ++i)
    prefs.SetString(keyCount + std::to_string(i), Format(_buffs[i]));
}

void EarningBuffManager::Recovery() {
  GamePrefs& prefs = GamePrefsHelper::Instance().prefs;
  int count = prefs.GetIntInRange(keyCount, 0, 0, GamePrefs::kMaxListCount);
  if (count == 0) return;
  double now = Now();
  for (int i = 0; i < count; ++i) {
    std::string key = keyCount + std::to_string(i);
    std::string text = prefs.GetString(key, "");
    if (text.empty()) continue;
    auto saved = Parse(text);
    if (!saved) {
      engine::log::Warn("saved earning boost {} reads \"{}\", not buff_end_type; it is skipped", key, text);
      continue;
    }
    // A boost saved before the length was kept may last at most as long as the longest boost.
    double cap = saved->length.value_or(kPermanentSeconds);
    // The time left is held between 0 and the boost's own length: an end 500 s ahead with a length
    // of 150 gives 150, so a clock set back cannot stretch a boost.
    double remaining = std::min(std::max(0.0, saved->overTime - now), cap);
    // AddList takes a duration and counts it from now. It also merges with boosts already held, so
    // a second Recovery would add the saved ones again. No timer is armed here; RestartTimer does
    // that.
    if (remaining > 0) AddList(saved->buff, remaining, saved->type);
  }
  notify::Send("MAIN_VIEW_SET_EARNING_UP");
}

/*
 * Runs the timed auto-merge: Start or Resume registers one looping timer whose second tick checks
 * the saved start against the clock and whose frame update paces Merge. Whether a run is on
 * depends on MergeAutoTime, where zero means none, and its length on autoMergeTimes. PauseAuto
 * only holds back the merging; the countdown goes on.
 */
#include "economy/MergeAutoManager.h"

#include <algorithm>
#include <cmath>

#include "core/base/MergeUtils.h"
#include "core/base/Notify.h"
#include "data/GamePrefsHelper.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergePlaceMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "economy/merge/MergeTargetMgr.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/Runtime.h"
#include "engine/time/FrameTime.h"

using G = GameGlobalData;

int MergeAutoManager::Now() {
  return static_cast<int>(std::trunc(MergeUtils::GetCurrentTime()));
}

namespace {

// Sent once a second: the name is made once, so the count-down builds no string.
const std::string& UpdateTimeName() {
  static const std::string name = "UPDATE_AUTO_MERGE_TIME";
  return name;
}

}  // namespace

void MergeAutoManager::Init() {
  autoMergeTimes = GamePrefsHelper::Instance().prefs.GetIntInRange(kTimesKey, 0, 0, 1 << 30);
}

void MergeAutoManager::Save() {
  GamePrefsHelper::Instance().prefs.SetInt(kTimesKey, autoMergeTimes);
}

int MergeAutoManager::SecondsLeft() const {
  if (G::MergeAutoTime <= 0) return 0;
  // A first run started at 1000 has 70 seconds left at 1050. A start in the future counts as no
  // time passed.
  return RunLength() - std::max(0, Now() - G::MergeAutoTime);
}

void MergeAutoManager::Rebase() {
  // A clock set back before the start: the run counts on from its full length, never more.
  if (G::MergeAutoTime > 0) G::MergeAutoTime = std::min(G::MergeAutoTime, Now());
}

bool MergeAutoManager::running() const {
  auto& timers = engine::Runtime::Current().timers();
  // An ended run leaves its timer paused with the handle still set, so the handle alone does not
  // prove a run.
  return _timer && !timers.IsDone(_timer) && !timers.IsPaused(_timer);
}

void MergeAutoManager::RestartTimer() {
  auto& timers = engine::Runtime::Current().timers();
  if (_timer) timers.Cancel(_timer);
  engine::TimerOptions opt;
  opt.isLooped = true;
  opt.onUpdate = [](float) { Instance().UpdatePerFrame(); };
  _timer = timers.Register(
      1.0f, [] { Instance().UpdateEverySecond(); }, opt);
}

void MergeAutoManager::Start() {
  // Counted before SecondsLeft is asked, because RunLength reads it: at 1 the run lasts 120 s,
  // from 2 on 600 s.
  ++autoMergeTimes;
  G::MergeAutoTime = Now();
  RestartTimer();
  _GAP = kFirstGap;
  _gap = 0;
  notify::Send(UpdateTimeName(), SecondsLeft());
}

void MergeAutoManager::Resume() {
  Rebase();
  RestartTimer();
  _gap = 0;
  notify::Send(UpdateTimeName(), SecondsLeft());
}

void MergeAutoManager::ResumAuto() {
  _isAuto = true;
  _GAP = kFirstGap;
  _gap = 0;
}

void MergeAutoManager::UpdateEverySecond() {
  Rebase();
  int left = SecondsLeft();
  if (G::MergeAutoTime > 0 && left > 0) {
    notify::Send(UpdateTimeName(), left);
    return;
  }
  PluginExtensions::PauseGracefully(_timer);
  // Cleared before the message goes out, so a listener that asks SecondsLeft also gets 0.
  G::MergeAutoTime = 0;
  notify::Send(UpdateTimeName(), 0);
}

void MergeAutoManager::UpdatePerFrame() {
  _gap += engine::Runtime::Current().time().deltaTime();
  if (_gap < _GAP) return;
  // The long first gap applies once; every later step waits the short one.
  _GAP = kGap;
  _gap = 0;
  Merge();
}

void MergeAutoManager::Merge() {
  if (!_isAuto) return;
  MergeSystem& board = MergeSystem::Instance();
  if (!board.placeMgr() || !board.targetMgr()) return;
  _scratch.clear();
  int order = 0;
  for (const auto& h : board.placeMgr()->placeHandles()) {
    MergePlace* place = h.get();
    if (!place) continue;
    MergeTarget* plane = place->GetTarget<MergeTarget>();
    // Counted before the filter, so it follows slot order even past empty slots. It breaks ties
    // between equal ids, which std::sort would otherwise leave in any order.
    ++order;
    if (!plane || plane->isDirty || plane->data.mergeID < 0) continue;
    _scratch.push_back({{plane->data.id, order}, plane});
  }
  std::sort(_scratch.begin(), _scratch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < _scratch.size(); ++i) {
    // After sorting, equal ids are neighbours: ids 3, 2, 3, 2 become 2, 2, 3, 3, and the first two
    // merge. One pair per step, then the method returns.
    if (_scratch[i].first.first != _scratch[i - 1].first.first) continue;
    board.targetMgr()->OnMerge(*_scratch[i - 1].second, *_scratch[i].second, true);
    _merging = true;
    // Merging() stays true for 0.26 s, shorter than the 0.7 s gap between steps.
    engine::Runtime::Current().timers().Register(kMergingSeconds, [] { Instance()._merging = false; });
    return;
  }
}

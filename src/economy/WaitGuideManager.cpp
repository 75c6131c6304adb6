/*
 * Counts idle ticks in WaitGuide and connects that count to the real board, screens and timer in
 * WaitGuideManager. WaitGuide reaches the game only through its four callbacks, and an empty one
 * is skipped or read as false. While the hint is open Timing does nothing, so counting goes on
 * only after CloseGuideView.
 */
#include "economy/WaitGuideManager.h"

#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "economy/EconomyScreens.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTargetMgr.h"
#include "engine/Runtime.h"

void WaitGuide::Timing() {
  if (_isOpenGuideView) return;
  _isOnlyView = _board.isOnlyView && _board.isOnlyView();
  // The pair is looked for only on a tick that can count.
  _isHasSame = _isOnlyView && _board.hasSame && _board.hasSame();
  if (!_isOnlyView || !_isHasSame) return;
  // The test comes before the increment: with a wait of 6, six ticks bring the count to 6 and the
  // next one opens the hint.
  if (_curTime < _waitTime) {
    _curTime += 1;
    return;
  }
  ShowGuideView();
  ResetTime();
}

void WaitGuide::ShowGuideView() {
  _isOpenGuideView = true;
  if (_board.show) _board.show();
}

void WaitGuide::CloseGuideView() {
  // Reset calls this on every touch, so the close message goes out only when a hint is open.
  if (!_isOpenGuideView) return;
  _isOpenGuideView = false;
  if (_board.close) _board.close();
}

void WaitGuide::ResetTime() {
  _curTime = 0;
  _isHasSame = false;
  _isOnlyView = false;
}

WaitGuideManager::~WaitGuideManager() {
  // The runtime may already be gone when this singleton is destroyed, so it is asked for only if
  // it still exists.
  if (_hasTimer && engine::Runtime::HasCurrent()) engine::Runtime::Current().timers().Cancel(_timer);
}

void WaitGuideManager::Init() {
  WaitGuide::Board board;
  board.isOnlyView = [] {
    return UIViewManager::HasInstance() && UIViewManager::Instance().IsOnlyMainView();
  };
  board.hasSame = [] {
    MergeTargetMgr* planes = MergeSystem::HasInstance() ? MergeSystem::Instance().targetMgr() : nullptr;
    return planes && planes->HasSame();
  };
  board.show = [] {
    UIViewManager::Instance().ShowViewByName(economy_screens::kWaitGuide, "WAITGUIDE_VIEW_INIT");
  };
  board.close = [] { notify::Send("WAITGUIDE_VIEW_CLOSE"); };
  _waitGuide.emplace(kWaitTime, std::move(board));
  auto& timers = engine::Runtime::Current().timers();
  // A repeated Init must drop the old timer, or two timers would count each second twice.
  if (_hasTimer) timers.Cancel(_timer);
  engine::TimerOptions options;
  options.isLooped = true;
  _timer = timers.Register(
      kTick,
      [] {
        // The instance is looked up on each tick instead of being captured, so a tick without an
        // instance does nothing.
        if (HasInstance() && Instance()._waitGuide) Instance()._waitGuide->Timing();
      },
      options);
  _hasTimer = true;
}

void WaitGuideManager::Reset() {
  if (!_waitGuide) return;
  _waitGuide->ResetTime();
  _waitGuide->CloseGuideView();
}

void WaitGuideManager::PauseTimer() {
  if (_hasTimer) engine::Runtime::Current().timers().Pause(_timer);
  // The pause also drops the count, so the wait after a battle starts from 0.
  Reset();
}

void WaitGuideManager::ResumeTimer() {
  if (_hasTimer) engine::Runtime::Current().timers().Resume(_timer);
}

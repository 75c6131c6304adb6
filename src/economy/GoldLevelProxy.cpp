#include "economy/GoldLevelProxy.h"

#include <algorithm>
#include <cmath>

#include "core/base/MergeUtils.h"
#include "core/base/Notify.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"

using G = GameGlobalData;

GoldLevelProxy::~GoldLevelProxy() {
  ResetTimer();
}

bool GoldLevelProxy::IsTimeKeeping() const {
  return G::goldLevelFreeCount <= kMaxFree - 1 && G::actualVenomLevelID() >= kFromLevel;
}

void GoldLevelProxy::TimerPlay() {
  if (!IsTimeKeeping() || _timer) return;
  double now = std::floor(MergeUtils::GetCurrentTimeStamp());
  double e = now - G::goldLevelRefreshTime;
  if (G::goldLevelRefreshTime == 0 || e < 0) {
    // The first count-down, or a clock set back: a whole period from now, never more.
    G::goldLevelRefreshTime = now;
    G::goldLevelCurTime = kPeriod;
  } else {
    auto n = static_cast<int>(std::trunc(e / kPeriod));
    if (n < 1) {
      G::goldLevelCurTime = kPeriod - e;
    } else {
      G::goldLevelFreeCount = std::min(kMaxFree, G::goldLevelFreeCount + n);
      G::goldLevelRefreshTime = now;
      G::goldLevelCurTime = kPeriod - (e - n * kPeriod);
    }
    if (!IsTimeKeeping()) {
      G::goldLevelRefreshTime = 0;
      G::goldLevelFreeCount = kMaxFree;
      return;
    }
  }
  engine::TimerOptions options;
  options.isLooped = true;
  _timer = engine::Runtime::Current().timers().Register(
      1.0f, [this] { Tick(); }, options);
}

void GoldLevelProxy::ResetTimer() {
  if (!_timer) return;
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().timers().Cancel(_timer);
  _timer = {};
}

void GoldLevelProxy::Tick() {
  G::goldLevelCurTime -= 1;
  if (onUpdate) onUpdate(G::goldLevelCurTime);
  // A period is exactly kPeriod ticks, as TimerPlay counts the periods of an absence.
  if (G::goldLevelRefreshTime > 0 && G::goldLevelCurTime > 0) return;
  if (IsTimeKeeping()) G::goldLevelFreeCount = std::min(kMaxFree, G::goldLevelFreeCount + 1);
  if (IsTimeKeeping()) {
    G::goldLevelRefreshTime = std::floor(MergeUtils::GetCurrentTimeStamp());
    G::goldLevelCurTime = kPeriod;
  } else {
    // Full: the count-down stops as TimerPlay stops it, and the timer is let go, so the next spent
    // entry starts a whole period at once.
    G::goldLevelRefreshTime = 0;
    ResetTimer();
  }
  notify::Send("MAIN_VIEW_GOLD_LEVEL_STATE");
}

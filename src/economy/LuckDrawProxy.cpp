/*
 * Draws a weighted prize row, pays it and refills the stored spins over time. The table is built
 * on first use, and OnPlay picks a slot from the running sums and hands it to OnReward, which
 * spends the spin and pays. The spin count, the period's start and the seconds left live in
 * GameGlobalData, shared by the draw and the clock. Spending a spin does not start the clock here:
 * TimerPlay has to be called for that, and it also credits the time spent away.
 */
#include "economy/LuckDrawProxy.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/base/MergeUtils.h"
#include "core/base/Notify.h"
#include "data/GameGlobalData.h"
#include "economy/CoinAnimArg.h"
#include "economy/EarningBuffManager.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/OfflineMgr.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

LuckDrawProxy::~LuckDrawProxy() {
  Release();
}

// Sums and total are derived from the rows together and must stay in step with them. Setting
// _built keeps Build from replacing a table given here.
void LuckDrawProxy::SetTable(std::vector<LuckDrawStruct> rows) {
  _rows = std::move(rows);
  _probabilityList = Cumulative(_rows);
  _totalWeight = _probabilityList.empty() ? 0 : _probabilityList.back();
  _built = true;
}

void LuckDrawProxy::Build() {
  if (!_built) SetTable(G::LuckDrawJson());
}

const std::vector<LuckDrawStruct>& LuckDrawProxy::rows() {
  Build();
  return _rows;
}

std::vector<int> LuckDrawProxy::Cumulative(const std::vector<LuckDrawStruct>& rows) {
  std::vector<int> sums;
  sums.reserve(rows.size());
  int total = 0;
  for (const LuckDrawStruct& row : rows) {
    // Weights 10, 0 and 30 give the sums 10, 10 and 40. Each row keeps an entry, so an index into
    // the sums is also a row index.
    total += std::max(0, row.Weight);
    sums.push_back(total);
  }
  return sums;
}

int LuckDrawProxy::SlotFor(const std::vector<int>& cumulative, int r) {
  // With sums 10, 10, 40, r = 9 gives slot 0 and r = 10 gives slot 2: a row of weight zero repeats
  // the sum before it and is never the first to exceed r. r = 40 gives -1.
  auto it = std::upper_bound(cumulative.begin(), cumulative.end(), r);
  return it == cumulative.end() ? -1 : static_cast<int>(it - cumulative.begin());
}

bool LuckDrawProxy::HasPrizes() {
  Build();
  return _totalWeight > 0;
}

int LuckDrawProxy::OnPlay() {
  if (!HasPrizes() || G::luckDrawFreeCount < 1) return -1;
  int r = engine::Runtime::Current().random().Range(0, _totalWeight);
  int slot = SlotFor(_probabilityList, r);
  if (slot < 0) return -1;
  _index = slot;
  // The prize is settled before the sound and the callback, so onPlay hears only of spins already
  // paid.
  if (!OnReward(slot)) return -1;
  AudioManager::Instance().PlaySound("Sound/wheel");
  if (onPlay) onPlay(slot);
  return slot;
}

double LuckDrawProxy::GoldOf(const LuckDrawStruct& row) {
  OfflineMgr* offline = MergeSystem::Instance().offlineMgr();
  if (!offline) return 0;
  // Only whole hours count: a ValueNum of 2.5 asks for 7200 seconds.
  return offline->GetOfflineByTime(static_cast<int>(3600 * std::trunc(row.ValueNum)));
}

bool LuckDrawProxy::OnReward(int index) {
  Build();
  if (index < 0 || index >= static_cast<int>(_rows.size())) return false;
  if (G::luckDrawFreeCount < 1) return false;
  // Spent before the kind is looked at, so a row of kind Nothing, which falls to the default case,
  // costs a spin too.
  G::luckDrawFreeCount -= 1;
  const LuckDrawStruct& row = _rows[static_cast<std::size_t>(index)];
  switch (row.TypeId) {
    case Diamonds:
      notify::Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{row.ValueNum, {0, 0}});
      break;
    case Buff:
      EarningBuffManager::Instance().AddListAndStart(kBuffValue, row.ValueNum);
      break;
    case Gold: {
      double gold = GoldOf(row);
      notify::Send("LUCK_DRAW_VIEW_REWARD_CONTENT", GameUtils::DoubleToUnit3(gold));
      notify::Send("COIN_ADD_ANIM", gold);
      break;
    }
    case Boxes: {
      MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
      PlaneMGiftHelper* helper = gifts ? gifts->giftHelper() : nullptr;
      if (!helper) {
        engine::log::Error("luck wheel: no gift queue on the board; {} boxes not given", row.ValueNum);
        break;
      }
      for (int i = 0; i < static_cast<int>(std::trunc(row.ValueNum)); ++i)
        helper->AddCache(PlaneMGiftHelper::Supply);
      break;
    }
    default:
      break;
  }
  return true;
}

bool LuckDrawProxy::IsTimeKeeping() const {
  return G::luckDrawFreeCount < kMaxSpins;
}

void LuckDrawProxy::TimerPlay() {
  if (!IsTimeKeeping() || _timer) return;
  double now = MergeUtils::GetCurrentTimeStamp();
  if (G::luckDrawRefreshTime > 0) {
    double e = now - G::luckDrawRefreshTime;
    if (e > 0) {
      // After 700 s away, whole is 2 and into is 100: two spins are credited, the start moves to
      // 100 s ago and 200 s remain.
      double whole = std::floor(e / kPeriod);
      double into = e - whole * kPeriod;
      // Capped before the cast, so a very long absence cannot overflow the int; the sum may still
      // pass the maximum and is cut back below.
      G::luckDrawFreeCount += static_cast<int>(std::min(whole, double{kMaxSpins}));
      // The period in progress keeps its start, so a later look counts from the same point.
      G::luckDrawRefreshTime = now - into;
      G::luckDrawCurTime = kPeriod - into;
    } else {
      // A clock set back: nothing is credited and a whole period starts now.
      G::luckDrawRefreshTime = now;
      G::luckDrawCurTime = kPeriod;
    }
    if (G::luckDrawFreeCount >= kMaxSpins) {
      G::luckDrawFreeCount = kMaxSpins;
      // Zero means that no period is running; the next TimerPlay then begins a whole one.
      G::luckDrawRefreshTime = 0;
      return;
    }
  } else {
    G::luckDrawRefreshTime = now;
    G::luckDrawCurTime = kPeriod;
  }
  engine::TimerOptions options;
  options.isLooped = true;
  _timer = engine::Runtime::Current().timers().Register(
      1.0f, [this] { Tick(); }, options);
}

void LuckDrawProxy::TimerPause() {
  if (_timer) engine::Runtime::Current().timers().Pause(_timer);
}

void LuckDrawProxy::Release() {
  if (!_timer) return;
  // The destructor comes through here too and may run when no runtime is current, so that is
  // checked before the timer service is reached.
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().timers().Cancel(_timer);
  _timer = {};
}

void LuckDrawProxy::Tick() {
  G::luckDrawCurTime -= 1;
  if (onUpdate) onUpdate(G::luckDrawCurTime);
  // The time left can be fractional after an absence, so the last tick may reach zero or just
  // below it, and onUpdate has already been given that value.
  if (G::luckDrawRefreshTime > 0 && G::luckDrawCurTime > 0) return;
  if (G::luckDrawFreeCount < kMaxSpins) G::luckDrawFreeCount += 1;
  if (G::luckDrawFreeCount < kMaxSpins) {
    G::luckDrawRefreshTime = MergeUtils::GetCurrentTimeStamp();
    G::luckDrawCurTime = kPeriod;
  } else {
    // Full: the clock stops and is let go, so the next spent spin starts it again at once.
    G::luckDrawRefreshTime = 0;
    Release();
  }
  notify::Send("LUCK_DRAW_VIEW_REFRESH");
}

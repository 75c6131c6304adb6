/*
 * Decides when gift boxes reach the board and keeps those that found no free slot. Timed boxes and
 * late rewards are spawned at once if a slot is free; otherwise they go through Push, which fixes
 * their position in the one list shared by all kinds. OnUpdate runs the timers first and then, at
 * the drain pace, hands the list to Drain. The two cache flags tie both halves together: a timer
 * that queues its box sets its flag and stands still until Drain places such a box and clears it.
 */
#include "economy/merge/PlaneMGiftHelper.h"

#include <algorithm>

#include "data/GameGlobalData.h"
#include "economy/merge/GameMergeRule.h"
#include "economy/merge/MergePlaceMgr.h"
#include "economy/merge/MergeSystem.h"
#include "engine/log/Log.h"

using G = GameGlobalData;
using GT = GameMergeRule::GiftType;

// Middle, Airdrop, Supply and PlaneUp share the special box through the default branch, so
// GiftOf(Supply) gives 1.
int PlaneMGiftHelper::GiftOf(int weight) {
  switch (weight) {
    case Height:
      return kBattleGift;
    case Ads:
      return kVideoGift;
    case Low:
      return kCommonGift;
    default:
      return kSpecialGift;
  }
}

void PlaneMGiftHelper::Push(const Entry& e) {
  switch (e.weight) {
    case Height:
    case Airdrop:
    case Ads:
    case Supply:
    case PlaneUp:
      _cacheList.push_front(e);
      break;
    case Middle:
      // Only the last entry is looked at. With Low, Low in the list a Middle lands between them,
      // and Drain reaches it once the search from the back has taken both Low boxes.
      if (!_cacheList.empty() && _cacheList.back().weight == Low)
        _cacheList.insert(std::prev(_cacheList.end()), e);
      else
        _cacheList.push_back(e);
      break;
    case Low:
      _cacheList.push_back(e);
      break;
    default:
      break;
  }
}

// Leaves the cache flags alone, so a caller that queues a timed box has to set its flag itself.
void PlaneMGiftHelper::AddCache(int weight, int plane, int gift) {
  Push({weight, gift < 0 ? GiftOf(weight) : gift, plane});
}

void PlaneMGiftHelper::PlaceOrQueue(int weight, int plane, int gift) {
  // Settled before the slot is looked for, so a queued box is later placed as the same kind that
  // would have been spawned now.
  int box = gift < 0 ? GiftOf(weight) : gift;
  MergePlace* place = _board && _board->placeMgr() ? _board->placeMgr()->GetEmptyPlace() : nullptr;
  if (place)
    _board->SpawnNewGift(*place, box, plane);
  else
    AddCache(weight, plane, box);
}

void PlaneMGiftHelper::AddCache(int weight) {
  if (weight < Height || weight > PlaneUp) return;
  int plane = 0;
  // Without a board or its merge rule every drawn plane is 1.
  auto draw = [this](GT kind) {
    return _board && _board->mergeRule() ? _board->mergeRule()->GetID4Gift(static_cast<int>(kind)) : 1;
  };
  switch (weight) {
    case Height:
      plane = draw(GT::Gaming);
      break;
    case Middle:
    case Low:
      plane = draw(GT::Common);
      break;
    case Supply:
      plane = draw(GT::Supply);
      break;
    case PlaneUp:
      if (G::tempPlaneUpId.empty()) {
        engine::log::Warn("a plane-up box was queued without a plane waiting for it; it holds plane 1");
        plane = 1;
      } else {
        // The plane leaves the waiting list as its box is queued, so one waiting plane fills one
        // box.
        plane = G::tempPlaneUpId.front();
        G::tempPlaneUpId.erase(G::tempPlaneUpId.begin());
      }
      break;
    default:  // Airdrop: its plane is taken when it is placed; Ads holds none
      break;
  }
  AddCache(weight, plane);
}

std::vector<int> PlaneMGiftHelper::weights() const {
  std::vector<int> out;
  for (const Entry& e : _cacheList) out.push_back(e.weight);
  return out;
}

std::vector<PlaneMGiftHelper::Entry> PlaneMGiftHelper::GetSaved() const {
  std::vector<Entry> out;
  for (const Entry& e : _cacheList)
    if (e.weight != Airdrop) out.push_back(e);
  return out;
}

// Appends directly instead of calling Push, which would turn the front kinds round: saved Height
// A, Height B would come back as B, A.
void PlaneMGiftHelper::Restore(const std::vector<Entry>& saved) {
  for (const Entry& e : saved) {
    if (e.weight < Height || e.weight > PlaneUp || e.weight == Airdrop || e.gift < kCommonGift ||
        e.gift > kVideoGift) {
      engine::log::Warn("saved gift queue entry of weight {} and box {} is not a pending box; it is left out",
                        e.weight, e.gift);
      continue;
    }
    Entry kept = e;
    if (kept.weight != Ads) kept.plane = std::max(1, kept.plane);
    // In saved order: the list was saved front to back.
    _cacheList.push_back(kept);
    // The flags are not part of an entry, so they are rebuilt here; otherwise a timer would run on
    // beside its own waiting box. A Low entry with another gift id does not hold the common timer.
    if (kept.weight == Ads) _isAdsCache = true;
    if (kept.weight == Low && kept.gift == kCommonGift) _isCommonCache = true;
  }
}

// Relies on the checks in OnUpdate for the board, its slots and its merge rule.
void PlaneMGiftHelper::TimedBoxes(float time) {
  MergeSystem& board = *_board;
  if (!_isAdsCache && !G::isAdsGift) {
    _adsTime += time;
    if (_adsTime >= _adsMaxTime) {
      // Reset to zero, not reduced by the limit: a tick of 70 s against a limit of 30 s gives one
      // box and drops the other 40 s.
      _adsTime = 0;
      _adsMaxTime = MAX_ADS_TIME;
      if (MergePlace* place = board.placeMgr()->GetEmptyPlace()) {
        board.SpawnNewGift(*place, kVideoGift, 0);
      } else {
        _isAdsCache = true;
        AddCache(Ads, 0);
      }
    }
  }
  if (!_isCommonCache) {
    _commonTime += time;
    if (_commonTime >= MAX_COMMON_TIME) {
      _commonTime = 0;
      // Drawn before the slot is looked for, so the box holds this plane whether it is placed now
      // or queued.
      int plane = board.mergeRule()->GetID4Gift(static_cast<int>(GT::Common));
      if (MergePlace* place = board.placeMgr()->GetEmptyPlace()) {
        board.SpawnNewGift(*place, kCommonGift, plane);
      } else {
        _isCommonCache = true;
        AddCache(Low, plane, kCommonGift);
      }
    }
  }
}

// `time` is the game time the board credits for this tick, which may span several frames.
void PlaneMGiftHelper::OnUpdate(float time) {
  if (!_board || !_board->placeMgr() || !_board->mergeRule()) return;
  // Runs before the test for a full board, so the timers still count there and a box that falls
  // due is queued.
  if (G::unlockID >= kTimedBoxLevel) TimedBoxes(time);
  if (_cacheList.empty() || _board->IsFull()) return;
  _cacheTime += time;
  if (_cacheTime < kDrainSeconds) return;
  _cacheTime = 0;
  Drain();
}

void PlaneMGiftHelper::Drain() {
  MergeSystem& board = *_board;
  // Asked again before every placement, because the spawn before it may have used up the last free
  // slot.
  auto free = [&board] { return board.placeMgr()->GetEmptyPlace(); };
  // The video box.
  if (_isAdsCache && !G::isAdsGift && !_cacheList.empty() && _cacheList.front().weight == Ads) {
    if (MergePlace* place = free()) {
      _cacheList.pop_front();
      _isAdsCache = false;
      board.SpawnNewGift(*place, kVideoGift, 0);
    }
  }
  // The pending Low boxes, from the back: the common box and the offline boxes alike.
  auto low =
      std::find_if(_cacheList.rbegin(), _cacheList.rend(), [](const Entry& e) { return e.weight == Low; });
  if (low != _cacheList.rend()) {
    if (MergePlace* place = free()) {
      Entry e = *low;
      // A reverse iterator's base() points one element further on, so the step by next is what
      // makes it name the found entry. The entry is copied first because erase destroys it.
      _cacheList.erase(std::next(low).base());
      if (e.gift == kCommonGift) _isCommonCache = false;
      board.SpawnNewGift(*place, e.gift, e.plane);
    }
  }
  // The kinds that are placed from the front, in this order.
  static constexpr int kFront[] = {Supply, Height, Middle, Airdrop, PlaneUp};
  // The front is read anew for each kind. Supply then Height at the front can both go in one
  // drain, while Height then Supply places only the Height, as Supply's turn has passed.
  for (int weight : kFront) {
    if (_cacheList.empty() || _cacheList.front().weight != weight) continue;
    MergePlace* place = free();
    if (!place) continue;
    Entry e = _cacheList.front();
    _cacheList.pop_front();
    int plane = weight == Airdrop ? board.mergeRule()->GetID4Gift(static_cast<int>(GT::AirDrop)) : e.plane;
    board.SpawnNewGift(*place, e.gift, plane);
  }
}

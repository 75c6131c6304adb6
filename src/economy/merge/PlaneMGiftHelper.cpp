#include "economy/merge/PlaneMGiftHelper.h"

#include "data/GameGlobalData.h"
#include "economy/merge/GameMergeRule.h"
#include "economy/merge/MergeSystem.h"

void PlaneMGiftHelper::AddCache(int weight) {
  switch (weight) {
    case Height:
    case Airdrop:
    case Ads:
    case Supply:
    case PlaneUp:
      _cacheList.push_front(weight);
      break;
    case Middle:
      if (!_cacheList.empty() && _cacheList.back() == Low)
        _cacheList.insert(std::prev(_cacheList.end()), weight);
      else
        _cacheList.push_back(weight);
      break;
    case Low:
      _cacheList.push_back(weight);
      break;
    default:
      break;
  }
}

// `time` is the game time the board credits for this tick, which may span several frames.
void PlaneMGiftHelper::OnUpdate(float time) {
  if (!_board || _cacheList.empty() || _board->IsFull()) return;
  _cacheTime += time;
  if (_cacheTime < kDrainSeconds) return;
  _cacheTime = 0;
  Drain();
}

void PlaneMGiftHelper::Drain() {
  MergeSystem& board = *_board;
  auto* rule = board.mergeRule();
  using GT = GameMergeRule::GiftType;
  struct Spawner {
    int weight;
    int giftId;
    GT plane;
  };
  static constexpr Spawner kSpawners[] = {{Supply, 1, GT::Supply},
                                          {Height, 2, GT::Gaming},
                                          {Middle, 1, GT::Common},
                                          {Airdrop, 1, GT::AirDrop},
                                          {PlaneUp, 1, GT::PlaneUp}};
  for (const Spawner& s : kSpawners) {
    if (_cacheList.empty() || _cacheList.front() != s.weight) continue;
    MergePlace* place = board.placeMgr()->GetEmptyPlace();
    if (!place) continue;
    _cacheList.pop_front();
    board.SpawnNewGift(*place, s.giftId, rule->GetID4Gift(static_cast<int>(s.plane)));
    if (s.weight == PlaneUp) GameGlobalData::tempPlaneUpId = 0;
  }
}

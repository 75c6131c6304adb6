#pragma once
// The game's gift scheduler, as far as the board needs it now: the queue of pending boxes (in the
// order of their weights) and its drain onto free slots every 0.05 s. The timed common and video
// boxes are not built yet; `Low` entries wait for the common box's spawner, so they stay queued.
#include <list>

#include "economy/merge/IMergeGiftHelper.h"

class PlaneMGiftHelper : public IMergeGiftHelper {
 public:
  enum CacheWeight { Height = 0, Middle = 1, Low = 2, Airdrop = 3, Ads = 4, Supply = 5, PlaneUp = 6 };
  static constexpr float kDrainSeconds = 0.05f;

  void Init(MergeSystem& board) override { _board = &board; }
  // Nothing before Init.
  void OnUpdate(float time) override;
  // Queues one pending box: Height, Airdrop, Ads, Supply and PlaneUp in front (newest first),
  // Middle before a last Low entry, Low at the back; any other value is ignored.
  void AddCache(int weight);
  const std::list<int>& cacheList() const { return _cacheList; }

 private:
  // One drain: each kind's spawner once, each with its own free slot.
  void Drain();

  MergeSystem* _board = nullptr;
  float _cacheTime = 0;
  std::list<int> _cacheList;
};

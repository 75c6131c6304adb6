#pragma once
// The game's gift scheduler. Once plane level 6 is unlocked it drops a common box every 30 s and a
// video box (the supply crate) first after 30 s and then every 120 s; a box that finds no free slot
// waits in the queue (and its timer stops until it is placed). The queue holds every pending box
// with the plane it holds, in the order of their weights, and is drained onto free slots every
// 0.05 s, one box per kind per drain; every entry is placed once a slot frees, none waits for ever.
// The queue is saved with the board (airdrop entries excepted: their planes are saved in
// GameGlobalData::planeAirdropGift and queued again at every login).
#include <list>
#include <vector>

#include "economy/merge/IMergeGiftHelper.h"

class PlaneMGiftHelper : public IMergeGiftHelper {
 public:
  enum CacheWeight { Height = 0, Middle = 1, Low = 2, Airdrop = 3, Ads = 4, Supply = 5, PlaneUp = 6 };
  // Gift ids (rows of the MergeGift table).
  static constexpr int kCommonGift = 0, kSpecialGift = 1, kBattleGift = 2, kVideoGift = 3;
  static constexpr float kDrainSeconds = 0.05f;
  static constexpr float MAX_COMMON_TIME = 30, MAX_ADS_TIME = 120;
  static constexpr int kTimedBoxLevel = 6;

  // One pending box: its weight, the gift id it is placed as and the plane it holds (0 for the
  // video box, and for an airdrop box, whose plane is taken from the saved airdrop planes when it
  // is placed).
  struct Entry {
    int weight = Low;
    int gift = kCommonGift;
    int plane = 0;
    bool operator==(const Entry&) const = default;
  };

  void Init(MergeSystem& board) override { _board = &board; }
  // Nothing before Init.
  void OnUpdate(float time) override;
  // Queues one pending box: Height, Airdrop, Ads, Supply and PlaneUp in front (newest first),
  // Middle before a last Low entry, Low at the back; any other value is ignored. The plane is drawn
  // now for its kind (Low: a common box; PlaneUp: the oldest of GameGlobalData::tempPlaneUpId).
  void AddCache(int weight);
  // The same with the box and plane named: `gift` -1 places the weight's own box.
  void AddCache(int weight, int plane, int gift = -1);
  // A box of `gift` holding `plane` on the first free slot, or with a full board a queue entry of
  // `weight` holding it (`gift` -1: the weight's own box). For rewards granted after the board
  // filled, such as the shop's video plane and the plane-up offer.
  void PlaceOrQueue(int weight, int plane, int gift = -1);
  // The entries in queue order.
  const std::list<Entry>& cacheList() const { return _cacheList; }
  // Their weights alone, in queue order.
  std::vector<int> weights() const;
  // What is saved: the entries but the airdrop ones. Restore puts saved entries back in their order
  // (an unknown weight or gift id is left out) and marks the pending timed boxes.
  std::vector<Entry> GetSaved() const;
  void Restore(const std::vector<Entry>& saved);

  bool isAdsCache() const { return _isAdsCache; }
  bool isCommonCache() const { return _isCommonCache; }
  float commonTime() const { return _commonTime; }
  float adsTime() const { return _adsTime; }
  float adsMaxTime() const { return _adsMaxTime; }

  static int GiftOf(int weight);

 private:
  void TimedBoxes(float time);
  // One drain: each kind's spawner once, each with its own free slot.
  void Drain();
  void Push(const Entry& e);

  MergeSystem* _board = nullptr;
  float _adsMaxTime = MAX_COMMON_TIME;
  float _commonTime = 0;
  float _adsTime = 0;
  float _cacheTime = 0;
  bool _isAdsCache = false;
  bool _isCommonCache = false;
  std::list<Entry> _cacheList;
};

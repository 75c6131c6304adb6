#pragma once
// The merge board's one facade: the slots, the planes, the saved board, the gift boxes, the earning
// tips and the offline earnings, the buy rule and the outgoing hooks. Start-up builds it in a fixed
// order (SetMergeRule, SetMergeEvent, InitEarningTip, Init, InitPlaceAndTarget, InitGift,
// InitOffline, Start); the idle screens, the battle commands and the currency command call it.
// The managers and board objects it makes are handed this board when made, not the singleton.
// The board advances on a looping 0.016 s game-time timer. A frame shorter than the tick does not
// fire it, so each tick credits all the game time the running timer saw since the tick before:
// earnings, gift boxes and tips follow game time alone, whatever the frame rate. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "economy/merge/IMergeEvent.h"
#include "economy/merge/IMergeRule.h"
#include "economy/merge/MergeGiftData.h"
#include "economy/merge/MergePlaceMgr.h"
#include "economy/merge/MergePlaceSetting.h"
#include "economy/merge/MergeTargetData.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Rect.h"

class MergeTargetMgr;
class MergePrefs;
class MergeGiftMgr;
class IMergeGiftHelper;
class EarningTipMgr;
class OfflineMgr;
struct OfflineSetting;
class MergeTarget;

class MergeSystem : public Singleton<MergeSystem> {
  friend Singleton<MergeSystem>;

 public:
  static constexpr int MAX_PLACE_COUNT = 12;
  static constexpr float kTickSeconds = 0.016f;

  MergePlaceMgr* placeMgr() const { return _placeMgr.get(); }
  MergeTargetMgr* targetMgr() const { return _targetMgr.get(); }
  MergePrefs* mergePrefs() const { return _mergePrefs.get(); }
  MergeGiftMgr* giftMgr() const { return _giftMgr.get(); }
  EarningTipMgr* earingTipMgr() const { return _earingTipMgr.get(); }
  OfflineMgr* offlineMgr() const { return _offlineMgr.get(); }
  const std::vector<MergeTargetData>& datas() const { return _datas; }
  const std::vector<MergeGiftData>& giftData() const { return _giftData; }
  // The board's root: sprite layer 70.
  engine::Object* parent() const { return _parent.get(); }
  IMergeRule* mergeRule() const { return _mergeRule.get(); }
  IMergeEvent* mergeEvent() const { return _mergeEvent.get(); }
  float earningSpeedRate() const { return _earningSpeedRate; }
  engine::TimerHandle timer() const { return _timer; }
  // The board timer runs (and is not cancelled); it is paused.
  bool isRunning() const;
  bool isPaused() const;

  // Set-up, once, in this order. The rule and the hooks are the game's unless others are given.
  void SetMergeRule();
  void SetMergeRule(std::unique_ptr<IMergeRule> rule) { _mergeRule = std::move(rule); }
  void SetMergeEvent();
  void SetMergeEvent(std::unique_ptr<IMergeEvent> event) { _mergeEvent = std::move(event); }
  void InitEarningTip(engine::Transform& parent);
  void Init(engine::Transform& parent, std::vector<MergeTargetData> datas);
  void InitPlaceAndTarget(const MergePlaceSetting& setting);
  void InitGift(std::vector<MergeGiftData> giftData, std::unique_ptr<IMergeGiftHelper> helper);
  void InitOffline(const OfflineSetting& setting);
  void Start();

  void SetEarningTime(float rate) { _earningSpeedRate = rate; }
  // One board tick: advances the clocks by the game time gathered since the last tick.
  void OnUpdate();
  void OnPause();
  void OnResume();
  void OnStop();

  void SpawnSalePlace(engine::Rect bounds);
  void SetShowRegion(engine::Rect bounds);
  void SetDragUpAction(std::function<void(int)> action);

  // A new plane on the first empty unlocked slot; none when the board is full.
  MergeTarget* SpawnNewTarget(int id);
  MergeTarget* SpawnNewTarget(int id, MergePlace& place);
  MergeTarget* SpawnNewTargetByMerge(int id, MergePlace& place);
  void SpawnNewGift(int giftID, int targetID);
  void SpawnNewGift(MergePlace& place, int giftID, int targetID);

  // The record of plane id (1 <= id <= rows; others are clamped with a warning).
  const MergeTargetData& GetMergeTargetData(int id) const;
  // Gold per second of the board, before buffs.
  double GetEarningDuration() const;

  // Prices: recorded (in the store) once a plane was bought, else the base price of its row.
  float GetTargetCost(int id) const;
  void SetTargetCost(int id, float cost);
  void SetTargetCostNoRule(int id, float cost);
  float GetTargetDiamondCost(int id) const;
  void SetTargetDiamondCost(int id, float cost);
  // The largest element; 0, logged, for none.
  static int GetMaxBuyId(const std::vector<int>& datas);
  // The plane the main buy button offers: of the planes from the lowest buyable one up to the
  // highest one bought with gold, the one from which a plane of the highest would be cheapest to
  // build (0 when that range is empty); ties keep the lower id.
  int GetMostFavorableCostId() const;

  void CheckOfflineEarning(std::function<void(int)> callback);
  void Remove(MergeTarget& target);
  void OnMerge(MergeTarget& target, MergeTarget& drag);
  bool IsFull() const;
  std::vector<MergePlace*> GetAllPlaces() const;
  template <class T>
  std::vector<MergePlace*> GetPlaces(const MergeObject& merge, bool isSelf) const {
    return _placeMgr->GetPlaces<T>(merge, isSelf);
  }
  void ResetAllPlace();
  bool IsCurMaxLevelPlane(int id) const;
  void UnlockPlaceByPlaceId(int planeId);
  void UnlockPlace(int count);
  void UnlockPlaceByAD();
  void PlayPlacePar();
  void CheckLockPlack();

  // Runs the hooks that are set.
  void NotifyTargetChange();

 private:
  MergeSystem();
  ~MergeSystem();

  std::unique_ptr<MergePlaceMgr> _placeMgr;
  std::unique_ptr<MergeTargetMgr> _targetMgr;
  std::unique_ptr<MergePrefs> _mergePrefs;
  std::unique_ptr<MergeGiftMgr> _giftMgr;
  std::unique_ptr<EarningTipMgr> _earingTipMgr;
  std::unique_ptr<OfflineMgr> _offlineMgr;
  std::vector<MergeTargetData> _datas;
  std::vector<MergeGiftData> _giftData;
  engine::TimerHandle _timer;
  engine::Handle<engine::Object> _parent;
  float _earningSpeedRate = 1.0f;
  // Game time of the frames the board timer ran in since the last tick; summed in double so that
  // many short frames add up to what one long one would.
  double _sinceTick = 0;
  std::unique_ptr<IMergeRule> _mergeRule;
  std::unique_ptr<IMergeEvent> _mergeEvent;
  // Expires with the board, for its timer.
  std::shared_ptr<void> _alive = std::make_shared<int>(0);
};

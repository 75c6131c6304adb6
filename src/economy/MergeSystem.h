#pragma once
// The merge board's one facade. (Seam: start-up's set-up calls and the battle's pause and resume,
// with the looping board timer; slots, planes, gifts, tips and offline earnings arrive with the
// board.)
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "economy/EarningTipMgr.h"
#include "economy/IMergeRule.h"
#include "economy/MergeEvent.h"
#include "economy/MergeGiftMgr.h"
#include "economy/MergePlaceSetting.h"
#include "economy/MergeTarget.h"
#include "economy/MergeTargetData.h"
#include "economy/OfflineSetting.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Rect.h"

namespace engine {
class Transform;
}

class MergeSystem : public Singleton<MergeSystem> {
 public:
  static constexpr int MAX_PLACE_COUNT = 12;
  static constexpr float UPDATE_STEP = 0.016f;

  void SetMergeRule(std::unique_ptr<IMergeRule> rule) { _mergeRule = std::move(rule); }
  void SetMergeEvent(std::unique_ptr<IMergeEvent> ev) { _mergeEvent = std::move(ev); }
  void InitEarningTip(engine::Transform& parent);
  void Init(engine::Transform& parent, std::vector<MergeTargetData> datas);
  void InitPlaceAndTarget(const MergePlaceSetting& setting) { _placeSetting = setting; }
  void InitGift(std::vector<MergeGiftData> datas, std::unique_ptr<PlaneMGiftHelper> helper);
  void InitOffline(const OfflineSetting& setting) { _offlineSetting = setting; }
  // Starts the looping board timer.
  void Start();
  void SetEarningTime(float rate) { _earningSpeedRate = rate; }
  void OnPause();
  void OnResume();
  // Calls back with the counted offline seconds when there are any to claim. The seam counts none.
  void CheckOfflineEarning(std::function<void(int seconds)> callback) {}
  // Gold per second of the planes on the board, before buffs; the seam board holds no plane.
  double GetEarningDuration() const { return 0.0; }
  // What the main screen's buy button asks of the board. The seam board has no free slot and
  // spawns nothing; a plane's price is its row's base price (none is recorded yet).
  bool IsFull() const { return true; }
  int GetMostFavorableCostId() const { return 1; }
  float GetTargetCost(int id) const;
  void SetTargetCost(int id, float cost) {}
  void SetTargetCostNoRule(int id, float cost) {}
  MergeTarget* SpawnNewTarget(int id) { return nullptr; }
  void SpawnSalePlace(engine::Rect bounds) {}
  void SetShowRegion(engine::Rect bounds) {}
  void SetDragUpAction(std::function<void(int)> action) {}

  IMergeRule* mergeRule() const { return _mergeRule.get(); }
  IMergeEvent* mergeEvent() const { return _mergeEvent.get(); }
  MergeGiftMgr* giftMgr() const { return _giftMgr.get(); }
  EarningTipMgr* earingTipMgr() const { return _earingTipMgr.get(); }
  const std::vector<MergeTargetData>& datas() const { return _datas; }
  const MergePlaceSetting& placeSetting() const { return _placeSetting; }
  float earningSpeedRate() const { return _earningSpeedRate; }
  bool isRunning() const;
  bool isPaused() const;

 private:
  friend Singleton<MergeSystem>;
  MergeSystem() = default;
  ~MergeSystem();
  // One step of the board by the frame's time step.
  void OnUpdate(float dt) {}

  std::unique_ptr<MergeGiftMgr> _giftMgr;
  std::unique_ptr<EarningTipMgr> _earingTipMgr;
  std::vector<MergeTargetData> _datas;
  engine::TimerHandle _timer;
  engine::Transform* _parent = nullptr;
  float _earningSpeedRate = 1;
  std::unique_ptr<IMergeRule> _mergeRule;
  std::unique_ptr<IMergeEvent> _mergeEvent;
  MergePlaceSetting _placeSetting;
  OfflineSetting _offlineSetting;
};

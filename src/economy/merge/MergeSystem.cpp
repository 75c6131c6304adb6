/*
 * Wires the board's managers together and passes calls on to them, while a looping timer drives
 * earnings, boxes and tips. Set-up order matters: the slots need the counts read in Init, the
 * planes need the slots, and the boxes need both the slots and the saved state. Spawning a plane
 * looks up its record by id, hands it to the plane manager and then runs the change hook. Prices
 * come from the saved value first and from the data row otherwise. Locks are worked out again from
 * the lock count whenever slots are added or a lock is lifted.
 */
#include "economy/merge/MergeSystem.h"

#include <cmath>
#include <limits>

#include "core/base/ApplicationFacade.h"
#include "core/base/MergeUtils.h"
#include "core/pool/EffectHelper.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/merge/BoardTypes.h"
#include "economy/merge/EarningTipMgr.h"
#include "economy/merge/GameMergeRule.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePrefs.h"
#include "economy/merge/MergeTargetMgr.h"
#include "economy/merge/OfflineMgr.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

// Constructor and destructor are defined here because the header only forward-declares the
// managers, and a unique_ptr needs the complete type to delete its object.
MergeSystem::MergeSystem() = default;
MergeSystem::~MergeSystem() = default;

void MergeSystem::SetMergeRule() {
  _mergeRule = std::make_unique<GameMergeRule>(*this);
}

void MergeSystem::SetMergeEvent() {
  auto event = std::make_unique<MergeEvent>();
  event->SetOnTargetChangeComplete(
      [] { ApplicationFacade::Instance().SendNotification("TOP_BANNER_UPDATE_SECOND_GOLD"); });
  _mergeEvent = std::move(event);
}

void MergeSystem::InitEarningTip(engine::Transform& parent) {
  RegisterBoardTypes();
  _earingTipMgr = std::make_unique<EarningTipMgr>(parent.object());
}

void MergeSystem::Init(engine::Transform& parent, std::vector<MergeTargetData> datas) {
  RegisterBoardTypes();
  _datas = std::move(datas);
  // Kept as a handle, so parent() has to be tested for null before each use.
  _parent = parent.object().handle();
  _mergePrefs = std::make_unique<MergePrefs>();
  _mergePrefs->LoadMergePrefs();
}

void MergeSystem::InitPlaceAndTarget(const MergePlaceSetting& setting) {
  _placeMgr = std::make_unique<MergePlaceMgr>([this] { UnlockPlaceByAD(); });
  _placeMgr->SetSetting(setting);
  if (engine::Object* root = parent())
    _placeMgr->SpawnPlaces(_mergePrefs->placeCount(), MergePlaceMgr::kPlaceTemplate, *root);
  // The locks are set before the planes are placed, so the slots already have their final state
  // when the saved planes arrive.
  CheckLockPlack();
  _targetMgr = std::make_unique<MergeTargetMgr>(*this);
  _targetMgr->SpawnTargets(_placeMgr->GetPlaces(), _mergePrefs->GetMergeTarget());
}

void MergeSystem::InitGift(std::vector<MergeGiftData> giftData, std::unique_ptr<IMergeGiftHelper> helper) {
  _giftData = std::move(giftData);
  _giftMgr = std::make_unique<MergeGiftMgr>(*this, std::move(helper));
  if (_placeMgr && _mergePrefs) _giftMgr->SpawnGifts(_placeMgr->GetPlaces(), _mergePrefs->GetMergeGifts());
  // The pending queue is restored after the saved boxes have been put on their slots.
  if (_mergePrefs)
    if (PlaneMGiftHelper* h = _giftMgr->giftHelper()) h->Restore(_mergePrefs->GetGiftQueue());
}

void MergeSystem::InitOffline(const OfflineSetting& setting) {
  _offlineMgr = std::make_unique<OfflineMgr>(*this, setting);
}

void MergeSystem::Start() {
  // Cancels an earlier timer first; two live timers would both add frame time to the same sum.
  PluginExtensions::CancelGracefully(_timer);
  engine::TimerOptions opt;
  opt.isLooped = true;
  // The timer lives in the run, which may outlast this board (a test resets the board): a board
  // gone leaves its timer idle. Cancelling it here instead could reach another run's timer.
  std::weak_ptr<void> alive = _alive;
  _sinceTick = 0;
  // Called in every frame the timer runs (not while it is paused), before its completion.
  opt.onUpdate = [this, alive](float) {
    if (!alive.expired()) _sinceTick += engine::Runtime::Current().time().deltaTime();
  };
  _timer = engine::Runtime::Current().timers().Register(
      kTickSeconds,
      [this, alive] {
        if (!alive.expired()) OnUpdate();
      },
      opt);
  // A speed-up with time left from before takes effect again, since the rate of a new board is 1.
  if (G::speedupTime > 0) SetEarningTime(G::speedUpRate);
}

bool MergeSystem::isRunning() const {
  // HasCurrent comes before Current in the test, so the question can also be asked when no run
  // exists.
  return _timer && engine::Runtime::HasCurrent() && !engine::Runtime::Current().timers().IsDone(_timer);
}

bool MergeSystem::isPaused() const {
  return _timer && engine::Runtime::HasCurrent() && engine::Runtime::Current().timers().IsPaused(_timer);
}

// With frames of 0.010 s the timer needs two of them to pass 0.016 s, and the tick is then
// credited with the full 0.020 s. The sum is cleared at once, so no time is counted twice. The
// speed rate multiplies the planes' time only; the gift boxes get the plain game time.
void MergeSystem::OnUpdate() {
  auto dt = static_cast<float>(_sinceTick);
  _sinceTick = 0;
  if (_targetMgr) _targetMgr->OnUpdate(dt * _earningSpeedRate);
  if (_giftMgr) _giftMgr->OnUpdate(dt);
  if (_earingTipMgr) _earingTipMgr->OnUpdate();
}

// The gift manager is paused along with the timer, and OnResume has to undo both.
void MergeSystem::OnPause() {
  PluginExtensions::PauseGracefully(_timer);
  if (_giftMgr) _giftMgr->Pause();
}

void MergeSystem::OnResume() {
  PluginExtensions::ResumeGracefully(_timer);
  if (_giftMgr) _giftMgr->Resume();
}

void MergeSystem::OnStop() {
  PluginExtensions::CancelGracefully(_timer);
}

void MergeSystem::SpawnSalePlace(engine::Rect bounds) {
  _placeMgr->SpawnSalePlace(bounds);
}

void MergeSystem::SetShowRegion(engine::Rect bounds) {
  _placeMgr->SetShowRegion(bounds);
}

void MergeSystem::SetDragUpAction(std::function<void(int)> action) {
  _placeMgr->SetDragUpAction(std::move(action));
}

MergeTarget* MergeSystem::SpawnNewTarget(int id) {
  MergePlace* place = _placeMgr ? _placeMgr->GetEmptyPlace() : nullptr;
  return place ? SpawnNewTarget(id, *place) : nullptr;
}

MergeTarget* MergeSystem::SpawnNewTarget(int id, MergePlace& place) {
  MergeTarget* plane = _targetMgr->SpawnNewTarget(GetMergeTargetData(id), place);
  // The hook runs even when the manager returned no plane, so a listener cannot take the call as
  // proof of a new one.
  NotifyTargetChange();
  return plane;
}

// The change hook has already run inside SpawnNewTarget when the plane is shown; the merge hook
// comes last and gets a plane that is in place and shown.
MergeTarget* MergeSystem::SpawnNewTargetByMerge(int id, MergePlace& place) {
  MergeTarget* plane = SpawnNewTarget(id, place);
  if (plane) {
    plane->OnShow();
    if (_mergeEvent && _mergeEvent->onMergeComplete()) _mergeEvent->onMergeComplete()(*plane);
  }
  return plane;
}

void MergeSystem::SpawnNewGift(int giftID, int targetID) {
  // On a full board the request is dropped without a log entry and is not queued here.
  if (MergePlace* place = _placeMgr ? _placeMgr->GetEmptyPlace() : nullptr)
    SpawnNewGift(*place, giftID, targetID);
}

void MergeSystem::SpawnNewGift(MergePlace& place, int giftID, int targetID) {
  _giftMgr->SpawnGift(place, giftID, targetID);
}

const MergeTargetData& MergeSystem::GetMergeTargetData(int id) const {
  // Static, so that the returned reference stays valid after the call.
  static const MergeTargetData none{};
  // Tested before the clamp, because with no rows there is no valid id to clamp to.
  if (_datas.empty()) {
    engine::log::Error("no plane records on the board for plane {}", id);
    return none;
  }
  int n = static_cast<int>(_datas.size());
  if (id < 1 || id > n) {
    int clamped = id < 1 ? 1 : n;
    engine::log::Warn("plane id {} is outside the plane records; using plane {}", id, clamped);
    id = clamped;
  }
  // Ids start at 1 and rows at 0. With 40 rows, id 41 is clamped to 40 and reads row 39. The
  // reference points into _datas, so it must not be kept across another Init.
  return _datas[static_cast<std::size_t>(id - 1)];
}

double MergeSystem::GetEarningDuration() const {
  return _targetMgr ? _targetMgr->GetAllEarning() : 0.0;
}

float MergeSystem::GetTargetCost(int id) const {
  float recorded = _mergePrefs->GetBuyCost(id);
  if (recorded != 0) return recorded;
  return MergeUtils::UnitToFloat(GetMergeTargetData(id).goldCost);
}

void MergeSystem::SetTargetCost(int id, float cost) {
  // What is stored is the rule's answer for this cost, not the cost itself; SetTargetCostNoRule
  // stores the number as given.
  _mergePrefs->SetBuyCost(id, _mergeRule->GetBuyCost(id, cost));
}

void MergeSystem::SetTargetCostNoRule(int id, float cost) {
  _mergePrefs->SetBuyCost(id, cost);
}

float MergeSystem::GetTargetDiamondCost(int id) const {
  float recorded = _mergePrefs->GetBuyDiamondCost(id);
  // Recorded diamond prices are rounded up to whole diamonds, so 4.2 is charged as 5; the base
  // price is returned as it stands.
  if (recorded != 0) return std::ceil(recorded);
  return GetMergeTargetData(id).diamondCost;
}

void MergeSystem::SetTargetDiamondCost(int id, float cost) {
  _mergePrefs->SetBuyDiamondCost(id, _mergeRule->GetBuyCostByDiamond(id, cost));
}

int MergeSystem::GetMaxBuyId(const std::vector<int>& datas) {
  if (datas.empty()) {
    engine::log::Error("error datas length!");
    return 0;
  }
  // Starts from the first element rather than 0, so a list of negative numbers still gives its
  // largest.
  int best = datas.front();
  for (int d : datas) best = std::max(best, d);
  return best;
}

// Compares the ways to reach the highest plane by buying one lower kind and merging in pairs. For
// a highest plane of 5, plane 3 has to be bought 2^(5-3) = 4 times, plane 4 twice and plane 5
// once. The price grows with each purchase, so the total is the current price times a geometric
// sum. With no plane bought with gold, the answer is 1.
int MergeSystem::GetMostFavorableCostId() const {
  std::vector<int> ids = _mergeRule->GetBuyIdByGold();
  if (ids.empty()) return 1;
  int maxId = GetMaxBuyId(ids);
  if (maxId == 1) return 1;
  int s = _mergeRule->GetMinBuyID();
  if (s > maxId) return 0;
  // In long double: the sum of 2^(maxId - c) growing prices overflows a float for large factors.
  int best = 0;
  long double bestValue = 0;
  for (int c = s; c <= maxId; ++c) {
    long double value = GetTargetCost(c);
    if (c != maxId) {
      long double r = static_cast<float>(GameDataHelper::Instance().GetPlaneStruct(c).GoldDistance);
      value *= GameMergeRule::GeometricSum(r, std::exp2(static_cast<long double>(maxId - c)));
    }
    // An infinite or NaN total becomes the largest finite value. A NaN kept as the best would make
    // each later comparison false and so could never be beaten.
    if (!std::isfinite(value)) value = std::numeric_limits<long double>::max();
    // The first candidate is taken whatever it costs, since 0 still means that none has been
    // chosen.
    if (best == 0 || value < bestValue) {
      best = c;
      bestValue = value;
    }
  }
  return best;
}

void MergeSystem::CheckOfflineEarning(std::function<void(int)> callback) {
  if (_offlineMgr) _offlineMgr->CheckOfflineEarning(std::move(callback));
}

void MergeSystem::Remove(MergeTarget& target) {
  target.OnClear();
  // The manager is marked before the hooks run, so a hook that asks for the earnings comes after
  // the removal has been flagged.
  _targetMgr->MarkDirty();
  NotifyTargetChange();
}

void MergeSystem::OnMerge(MergeTarget& target, MergeTarget& drag) {
  _targetMgr->OnMerge(target, drag, false);
}

// Locked slots do not count as room: six slots with two locked are full at four occupied. Without
// a slot manager the board also reports full.
bool MergeSystem::IsFull() const {
  return !_placeMgr || _placeMgr->GetEmptyPlace() == nullptr;
}

std::vector<MergePlace*> MergeSystem::GetAllPlaces() const {
  return _placeMgr ? _placeMgr->GetPlaces() : std::vector<MergePlace*>{};
}

void MergeSystem::ResetAllPlace() {
  for (MergePlace* p : GetAllPlaces()) p->OnSelected(false);
}

bool MergeSystem::IsCurMaxLevelPlane(int id) const {
  return id == G::unlockID;
}

void MergeSystem::UnlockPlaceByPlaceId(int planeId) {
  UnlockPlace(GameDataHelper::Instance().GetPlaneStruct(planeId).UnLockPlace);
}

// New slots are appended at the end and the locks then move to the last slots, which is what opens
// a place. With 6 slots and 2 locks, slots 4 and 5 are locked; one more slot moves the locks to 5
// and 6, and slot 4 opens. Growth stops at the maximum or when a slot cannot be built.
void MergeSystem::UnlockPlace(int count) {
  if (count < 1 || !_placeMgr) return;
  engine::Object* root = parent();
  for (int i = 0; i < count && root && !_placeMgr->IsMax(); ++i)
    if (!_placeMgr->SpawnNewPlace(MergePlaceMgr::kPlaceTemplate, *root)) break;
  CheckLockPlack();
}

void MergeSystem::UnlockPlaceByAD() {
  if (_mergePrefs->LockPlaceCount() < 1) return;
  // Lowered before the two calls below, as both the locks and the effect's slot are worked out
  // from the new count. The change is in memory until SetLockPlaceCount writes it.
  _mergePrefs->SetLockPlaceCountValue(_mergePrefs->LockPlaceCount() - 1);
  _placeMgr->SetLockPlace(_mergePrefs->LockPlaceCount());
  PlayPlacePar();
}

void MergeSystem::PlayPlacePar() {
  auto* fx = EffectHelper::SpawnEffect<EffectComponent>("Effect/eff_place_unlock");
  if (!fx || !fx->tran) return;
  auto places = GetAllPlaces();
  // The slot just before the locked ones is the one that opened: with 6 slots and the locks down
  // from 2 to 1, the index is 6 - 1 - 1 = 4.
  int index = static_cast<int>(places.size()) - 1 - _mergePrefs->LockPlaceCount();
  if (index < 0 || index >= static_cast<int>(places.size())) return;
  fx->tran->SetParent(&places[static_cast<std::size_t>(index)]->object(), false);
  // The effect is reset relative to its new parent, so it plays at the centre of the slot and in
  // the slot's scale.
  fx->tran->localPosition = glm::vec3(0.0f);
  fx->tran->localScale = glm::vec3(1.0f);
  fx->OnPlay();
}

void MergeSystem::CheckLockPlack() {
  // A negative count leaves the locks as they are.
  if (_placeMgr && _mergePrefs->LockPlaceCount() >= 0) _placeMgr->SetLockPlace(_mergePrefs->LockPlaceCount());
}

void MergeSystem::NotifyTargetChange() {
  // The first pair of brackets fetches the stored hook and the second runs it, so an unset hook
  // has to be ruled out before.
  if (_mergeEvent && _mergeEvent->onTargetChangeComplete()) _mergeEvent->onTargetChangeComplete()();
}

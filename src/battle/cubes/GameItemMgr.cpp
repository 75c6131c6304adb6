/*
 * Runs the pickups of a battle from pool to field and back. The constructor registers the pools,
 * OnPlay builds the drop table, warms the pools and starts a looped timer, and the timer drives
 * OnUpdate until OnCancel. ShowDrop and ShowCoin build a payload, take a copy from its pool
 * through Spawn and show it; the copy waits in _cachelist and enters _list at the next pass, pause
 * or cancel. A battle's OnPlay should be followed by OnCancel before the next OnPlay, because
 * _timer holds a single handle.
 */
#include "battle/cubes/GameItemMgr.h"

#include <algorithm>

#include "battle/common/BulletManager.h"
#include "battle/cubes/GameItems.h"
#include "core/ui/UIViewManager.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"

using G = GameGlobalData;

namespace {

engine::TimerService& Timers() {
  return engine::Runtime::Current().timers();
}

template <class T>
void RegisterPool(const char* path, engine::Transform& parent) {
  BehviourObjectPoolMgr::Instance().RegisterPool<T>(
      std::make_unique<BehviourObjectPool<T>>(path, &parent.object()), PoolLife::Battle);
}

// Spawn has already put the copy in the cache list when it returns. The id is set before OnShow,
// so it is in place from the moment the pickup is visible; the power-ups send it later with their
// badge.
template <class T>
void ShowKind(GameItemMgr& mgr, int id, const GameItemArg& arg) {
  T* item = mgr.Spawn<T>();
  if (!item) return;
  item->id = id;
  item->OnShow(arg);
}

// Fills T's pool until `count` copies rest in it, so the battle's first pickups of the kind are not
// made while it runs.
template <class T>
void WarmPool(int count) {
  // A kind without a registered pool is skipped.
  if (auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>()) pool->Warm(count);
}

}  // namespace

GameItemMgr::GameItemMgr(std::unique_ptr<IGameItemHelp> gameItemHelp)
    : GameItemMgr(std::move(gameItemHelp), UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75)) {}

GameItemMgr::GameItemMgr(std::unique_ptr<IGameItemHelp> gameItemHelp, engine::Transform& parent)
    : _gameItemHelp(std::move(gameItemHelp)) {
  // The pools must exist before OnPlay warms them or Spawn asks for one; without its pool a kind
  // yields null and nothing appears.
  RegisterPools(parent);
  auto& physics = engine::Runtime::Current().Get<engine::Physics2D>();
  physics.IgnoreLayerCollision(kItemLayer, kItemLayer);
  physics.IgnoreLayerCollision(kItemLayer, BulletManager::kBulletLayer);
  // Room for a busy field, so a steady pass never grows the lists.
  _cachelist.reserve(64);
  _list.reserve(64);
  // The manager built last is the one Current returns.
  _current = this;
}

GameItemMgr::~GameItemMgr() {
  // The timer's callback holds a plain pointer to this manager, so it must not outlive it. At
  // shutdown the runtime may be gone first, and then there is no timer service to ask.
  if (_timer && engine::Runtime::HasCurrent()) Timers().Cancel(_timer);
  // Cleared only if still its own: a newer manager may have registered itself before this one is
  // destroyed.
  if (_current == this) _current = nullptr;
}

void GameItemMgr::RegisterPools(engine::Transform& parent) {
  RegisterPool<GoldItem>("GameItem/item_gold", parent);
  RegisterPool<GoldHeapItem>("GameItem/item_goldx5", parent);
  RegisterPool<ShieldItem>("GameItem/item_shield", parent);
  RegisterPool<DoubleGoldItem>("GameItem/item_double_gold", parent);
  RegisterPool<DoubleAtkItem>("GameItem/item_double_atk", parent);
  RegisterPool<MagnetItem>("GameItem/item_double_magnet", parent);
  RegisterPool<DiamondItem>("GameItem/item_diamond", parent);
  RegisterPool<SuperItem>("GameItem/item_super_rush", parent);
  RegisterPool<PlaneItem>("GameItem/item_plane", parent);
  RegisterPool<TimeItem>("GameItem/item_time", parent);
}

void GameItemMgr::OnPlay() {
  OnInit();
  // The coins come by the dozen (a gold cube throws one or two); the other kinds a few at a time.
  WarmPool<GoldItem>(kWarmCoins);
  WarmPool<GoldHeapItem>(kWarmOthers);
  WarmPool<ShieldItem>(kWarmOthers);
  WarmPool<DoubleGoldItem>(kWarmOthers);
  WarmPool<DoubleAtkItem>(kWarmOthers);
  WarmPool<MagnetItem>(kWarmOthers);
  WarmPool<DiamondItem>(kWarmOthers);
  WarmPool<SuperItem>(kWarmOthers);
  WarmPool<PlaneItem>(kWarmOthers);
  WarmPool<TimeItem>(kWarmOthers);
  float period = engine::Runtime::Current().time().unscaledDeltaTime();
  // Before the first frame there is no frame time yet; a period of 0 would hand every update 0.
  if (period <= 0) period = 1.0f / 60.0f;
  engine::TimerOptions options;
  options.isLooped = true;
  options.onUpdate = [this](float time) { OnUpdate(time); };
  // The work hangs on onUpdate; the completion callback is null, so the end of a loop does nothing
  // itself.
  _timer = Timers().Register(period, nullptr, std::move(options));
}

void GameItemMgr::OnInit() {
  if (_gameItemHelp) _gameItemHelp->OnInit();
}

int GameItemMgr::GetDropID(int type) {
  return _gameItemHelp ? _gameItemHelp->GetDropID(type) : -1;
}

// False before OnPlay and after OnCancel, which empties the handle, and also once the runtime is
// gone.
bool GameItemMgr::isPlaying() const {
  return _timer && engine::Runtime::HasCurrent() && !Timers().IsDone(_timer);
}

void GameItemMgr::MoveCacheToList() {
  _list.insert(_list.end(), _cachelist.begin(), _cachelist.end());
  _cachelist.clear();
}

// 1. The cache joins the live list. 2. Nothing live, nothing to do. 3. Every live pickup updates, by
// index up to the count now: one may recycle itself, and what is spawned meanwhile waits in the
// cache for the next pass. 4. What rests leaves the list.
void GameItemMgr::OnUpdate(float time) {
  MoveCacheToList();
  if (_list.empty()) return;
  for (std::size_t i = 0; i < _list.size(); ++i)
    if (GameItem* item = _list[i].get()) item->OnUpdate(time);
  // Entries are removed only after the loop, since erasing inside it would shift the indexes and
  // skip a pickup. A handle whose object was destroyed reads as null and goes too.
  std::erase_if(_list, [](const engine::Handle<GameItem>& h) {
    GameItem* item = h.get();
    return !item || item->isRecycled;
  });
}

void GameItemMgr::OnPause() {
  if (isPlaying()) Timers().Pause(_timer);
  // Pickups spawned since the last pass are still in the cache; without this step they would miss
  // OnPause.
  MoveCacheToList();
  for (auto& h : _list)
    if (GameItem* item = h.get()) item->OnPause();
}

void GameItemMgr::OnResume() {
  for (auto& h : _list)
    if (GameItem* item = h.get()) item->OnResume();
  if (isPlaying()) Timers().Resume(_timer);
}

void GameItemMgr::OnCancel() {
  // The timer stops before the pickups are handed back, so no further pass is due on them.
  if (isPlaying()) Timers().Cancel(_timer);
  _timer = {};
  // Joins the cache first, so pickups that never saw a pass are recycled as well.
  MoveCacheToList();
  for (auto& h : _list)
    if (GameItem* item = h.get()) item->OnRecycle();
  _list.clear();
}

// The type stored here must be exactly the one the kind's ReadPayload casts to, because
// std::any_cast does not convert: a float stored for a coin would throw. Ids 4 and 10 leave obj
// empty.
GameItemArg GameItemMgr::DropPayload(int itemId, double boardGoldPerSecond, glm::vec2 worldPos) {
  auto& helper = GameDataHelper::Instance();
  GameItemArg arg;
  arg.pos = worldPos;
  switch (itemId) {
    case 1:
      arg.obj = helper.GetGamingGoldValue(boardGoldPerSecond, 1) * 0.5;
      break;
    case 2:
      arg.obj = helper.GetGamingGoldValue(boardGoldPerSecond, 3) * 0.5;
      break;
    case 3:
      arg.obj = helper.GetGamingDiamondValue();
      break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      // The cast fixes the stored type as float, whatever numeric type the row's Time has.
      arg.obj = static_cast<float>(helper.GetItemStruct(itemId).Time);
      break;
    default:
      break;
  }
  return arg;
}

// If GetGamingGoldValue gives 8, a share of 0.25 makes a coin worth 2, where the coin of ShowDrop
// is worth 4. The double-gold factor is not in this value; it is applied on collection.
void GameItemMgr::ShowCoin(glm::vec2 worldPos, double share) {
  GameItemArg arg;
  arg.pos = worldPos;
  arg.obj =
      GameDataHelper::Instance().GetGamingGoldValue(MergeSystem::Instance().GetEarningDuration(), 1) * share;
  ShowKind<GoldItem>(*this, GameDataHelper::Instance().GetItemStruct(1).ID, arg);
}

void GameItemMgr::ShowDrop(int itemId, glm::vec2 worldPos) {
  // The -1 of a draw without a drop ends here, before any table lookup.
  if (itemId < 1 || itemId > 10) return;
  const int id = GameDataHelper::Instance().GetItemStruct(itemId).ID;
  GameItemArg arg = DropPayload(itemId, MergeSystem::Instance().GetEarningDuration(), worldPos);
  // These cases must agree with DropPayload: an id paired with a kind that expects another payload
  // type throws when it is shown.
  switch (itemId) {
    case 1:
      return ShowKind<GoldItem>(*this, id, arg);
    case 2:
      return ShowKind<GoldHeapItem>(*this, id, arg);
    case 3:
      return ShowKind<DiamondItem>(*this, id, arg);
    case 4:
      return ShowKind<PlaneItem>(*this, id, arg);
    case 5:
      return ShowKind<DoubleAtkItem>(*this, id, arg);
    case 6:
      return ShowKind<MagnetItem>(*this, id, arg);
    case 7:
      return ShowKind<ShieldItem>(*this, id, arg);
    case 8:
      return ShowKind<SuperItem>(*this, id, arg);
    case 9:
      return ShowKind<DoubleGoldItem>(*this, id, arg);
    case 10:
      return ShowKind<TimeItem>(*this, id, arg);
    default:
      return;
  }
}

#pragma once
// The pickups of the cube battles: ten pools (one per kind, templates "GameItem/item_*", new copies
// under sprite layer 75), the looped update timer of the running battle, and the drop table of the
// battle kind. Pickups spawned during an update pass wait in the cache list and join the live list
// at the start of the next pass, so spawning never disturbs the iteration. The battle's pause,
// failure and revive leave the pickups alone (they keep falling and can be collected behind the
// pause screen); leaving the battle (OnCancel) recycles them and stops the timer.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/cubes/GameItem.h"
#include "battle/cubes/GameItemHelp.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"

namespace engine {
class Transform;
}

class GameItemMgr : public IGameItemHelp {
 public:
  // The collision layer of every pickup: it meets neither itself nor the bullets.
  static constexpr int kItemLayer = 20;

  // The pools' parent is sprite layer 75 of the screen manager.
  explicit GameItemMgr(std::unique_ptr<IGameItemHelp> gameItemHelp);
  GameItemMgr(std::unique_ptr<IGameItemHelp> gameItemHelp, engine::Transform& parent);
  ~GameItemMgr() override;
  GameItemMgr(const GameItemMgr&) = delete;
  GameItemMgr& operator=(const GameItemMgr&) = delete;
  // The one manager of the app registers itself, so the cubes that drop pickups can reach it.
  static GameItemMgr* Current() { return _current; }

  template <class T>
  void SetItemHelp() {
    _gameItemHelp = std::make_unique<T>();
  }
  void SetItemHelp(std::unique_ptr<IGameItemHelp> help) { _gameItemHelp = std::move(help); }
  // The current strategy if it is a T, else null.
  template <class T>
  T* GetItemHelp() const {
    return dynamic_cast<T*>(_gameItemHelp.get());
  }
  IGameItemHelp* itemHelp() const { return _gameItemHelp.get(); }

  std::string Name() const override { return "GameItemMgr"; }
  // Resting pickups each pool holds once a battle starts.
  static constexpr int kWarmCoins = 24;
  static constexpr int kWarmOthers = 3;
  // The strategy's OnInit, the pools filled to their warm counts, then the looped update timer
  // (period: the frame's unscaled time now).
  void OnPlay();
  void OnInit() override;
  // An Item id from the current drop table, or -1 for no drop.
  int GetDropID(int type) override;

  // A pickup of kind T from its pool, hidden and parked, in the cache list; null when its template
  // cannot be built.
  template <class T>
  T* Spawn() {
    auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
    engine::Handle<T> t = pool ? pool->Allocate() : engine::Handle<T>();
    if (!t) return nullptr;
    _cachelist.push_back(engine::Handle<GameItem>(t));
    return t.get();
  }
  // Hands t back to its pool; false when the pool refuses it (already resting).
  template <class T>
  static bool Recycle(T& t) {
    auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
    return pool && pool->Recycle(t.template handle<T>());
  }

  // The update pass (see the .cpp).
  void OnUpdate(float time);
  void OnPause();
  void OnResume();
  void OnCancel();
  // The update timer is live.
  bool isPlaying() const;

  // Shows the pickup of Item id `itemId` at a world position as a dying wall cube drops it: ids 1 to
  // 10 with their payloads (coins and heaps in gold from the board's earning, a diamond, a plane gift,
  // the power-ups with their durations, the extra time with none); any other id shows nothing.
  void ShowDrop(int itemId, glm::vec2 worldPos);
  // Shows one coin worth GetGamingGoldValue(1) x `share` at a world position (a gold cube's coins,
  // worth a quarter each).
  void ShowCoin(glm::vec2 worldPos, double share);
  // The payload of a wall cube's drop: a coin GetGamingGoldValue(1) x 0.5 (a double), a heap
  // GetGamingGoldValue(3) x 0.5, a diamond GetGamingDiamondValue() (a float), nothing for the plane
  // gift, the Item row's Time (a float) for the power-ups 5 to 9.
  static GameItemArg DropPayload(int itemId, double boardGoldPerSecond, glm::vec2 worldPos);

  // The pickups on the field: live, not resting and shown (for the dump), in the order they joined.
  template <class F>
  void ForEachShown(F&& f) const {
    for (const auto* list : {&_list, &_cachelist})
      for (const auto& h : *list)
        if (GameItem* item = h.get(); item && !item->isRecycled && item->object().activeSelf()) f(*item);
  }
  std::size_t liveCount() const { return _list.size(); }
  std::size_t cacheCount() const { return _cachelist.size(); }

 private:
  void RegisterPools(engine::Transform& parent);
  void MoveCacheToList();

  inline static GameItemMgr* _current = nullptr;
  engine::TimerHandle _timer;
  std::vector<engine::Handle<GameItem>> _cachelist;
  std::vector<engine::Handle<GameItem>> _list;
  std::unique_ptr<IGameItemHelp> _gameItemHelp;
};

#pragma once
// The pools of the virus battle's pickups and floating coins, one list per key (the template's
// path). A spawn reuses the first free item of its key, else builds one from the template, so a pool
// grows to the most items of its key in play at once. The battle flow pauses, resumes and cleans
// the pickups of ResourcePath::ITEM_LIST together; the coins and the boss's virus shield are not in it.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/virus/ResourcePath.h"
#include "battle/virus/VenomGameItem.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

class GameItemManager : public Singleton<GameItemManager> {
 public:
  using List = std::vector<engine::Handle<VenomGameItem>>;

  // An item of kind T in play under sprite layer 75 (or `parent`), from the key's pool or built from
  // `resPath`. Null when the key's free item is of another kind or the template cannot be built.
  template <class T>
  T* Spawn(std::string_view key, std::string_view resPath) {
    return dynamic_cast<T*>(SpawnIn(key, resPath, parent()));
  }
  template <class T>
  T* Spawn(std::string_view key, std::string_view resPath, engine::Transform& parent) {
    return dynamic_cast<T*>(SpawnIn(key, resPath, parent));
  }

  // Builds items of `resPath` into the key's pool, parked free under sprite layer 75, until it holds
  // `count`, so that a stage's first items of the key are not built while it runs.
  void Warm(std::string_view key, std::string_view resPath, int count);

  // Clean, Pause or Continue every item of the key in play (the pool is made when absent).
  void Clean(std::string_view key);
  void Pause(std::string_view key);
  void Continue(std::string_view key);
  // Destroys every item of the key.
  void Destroy(std::string_view key);

  // Destroys every free item of every key (the battle's items once it is over); the number.
  int ReleaseResting();

  void CleanAllItems();
  // Ends the floating coins still flying (their gold goes to the battle's loot, which the caller is
  // about to reset), so that none comes to rest in its pool after the battle's pools were released.
  void CleanCoins();
  // The wingman stops shooting too, and shoots again on ContinueAllItems.
  void PauseAllItems();
  void ContinueAllItems();
  bool isPause() const { return _isPause; }

  const List* PoolOf(std::string_view key) const;
  // Every pool, for the dump and the tests.
  const std::map<std::string, List, std::less<>>& pools() const { return _poolDic; }

 private:
  friend Singleton<GameItemManager>;
  GameItemManager();
  engine::Transform& parent();
  VenomGameItem* SpawnIn(std::string_view key, std::string_view resPath, engine::Transform& parent);
  List& PoolFor(std::string_view key);

  std::map<std::string, List, std::less<>> _poolDic;
  engine::Transform* _parent = nullptr;
  bool _isPause = false;
};

#pragma once
// The pools of the player's bullets: the main pool keyed by BulletType and the small-bullet pool keyed
// by SmallBulletType. A key's list is scanned oldest first, so early bullets are reused most; a new
// bullet is made only when every bullet of its key is in play, so a pool grows to the most bullets of
// its key in flight at once and no further. Every bullet lives under sprite layer 75.
#include <map>
#include <string_view>
#include <vector>

#include "battle/common/Bullet.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

class BulletManager : public Singleton<BulletManager> {
 public:
  using List = std::vector<engine::Handle<Bullet>>;
  // The collision layer of every bullet's collider; it ignores itself, so the bullets parked
  // together at the hide position are never tested against one another.
  static constexpr int kBulletLayer = 9;

  // A bullet of kind T in play, from the key's list or made from `resPath`. Null when the key's free
  // bullet is of another kind, or when the template cannot be built (logged).
  template <class T>
  T* Spawn(BulletType key, std::string_view resPath) {
    return dynamic_cast<T*>(SpawnIn(_poolDic[key], resPath));
  }
  template <class T>
  T* Spawn(SmallBulletType key, std::string_view resPath) {
    return dynamic_cast<T*>(SpawnIn(_smallDic[key], resPath));
  }

  // Frees every bullet in play, in both pools; free bullets are not touched.
  void Clean();
  // Frees every bullet in play of one key of the main pool.
  void Clean(BulletType type);
  // Destroys every bullet object of both pools.
  void Destroy();
  // Destroys the free bullets of both pools (once a battle is over); bullets in play stay. The number.
  int ReleaseResting();

  // Bullets in play, in both pools.
  int LiveCount() const;
  const List* PoolOf(BulletType key) const;
  const List* PoolOf(SmallBulletType key) const;
  // Bullet objects alive in both pools, in play or free.
  int PooledCount() const;

 private:
  friend Singleton<BulletManager>;
  BulletManager();

  Bullet* SpawnIn(List& list, std::string_view resPath);
  static void CleanList(const List& list);

  std::map<BulletType, List> _poolDic;
  std::map<SmallBulletType, List> _smallDic;
  engine::Transform* _parent;
};

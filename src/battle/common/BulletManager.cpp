/*
 * Hands out bullets from one list of handles per key and builds a new one when none is free.
 * Whether a bullet is in play is held only in its isDirty flag: Init clears it, the bullet's Clean
 * sets it, and the lists stay as they are. A handle whose object is gone reads as null, so each
 * walk over a list tests for that first.
 */
#include "battle/common/BulletManager.h"

#include <algorithm>

#include "core/pool/RestingRelease.h"
#include "core/ui/UIViewManager.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Templates.h"
#include "engine/scene/Scene.h"

BulletManager::BulletManager() : _parent(&UIViewManager::Instance().GetLayerTran(75)) {
  engine::Runtime::Current().Get<engine::Physics2D>().IgnoreLayerCollision(kBulletLayer, kBulletLayer);
}

// Init runs before the bullet is returned and clears isDirty, so the next call for the same key
// cannot hand out the same bullet again.
Bullet* BulletManager::SpawnIn(List& list, std::string_view resPath) {
  for (const auto& h : list) {
    Bullet* b = h.get();
    if (b && b->isDirty) {
      b->Init();
      return b;
    }
  }
  Bullet* made = engine::res::InstantiateAs<Bullet>(resPath);
  if (!made) return nullptr;
  made->Init();
  // Done for a new bullet only. SetParent adds the layer's depth to the sorting orders, so
  // repeating it on reuse would raise them each time.
  made->SetParent(*_parent);
  list.push_back(made->handle<Bullet>());
  return made;
}

// Skipping free bullets matters: cleaning one again would overwrite its stayPos with the hide
// position.
void BulletManager::CleanList(const List& list) {
  for (const auto& h : list)
    if (Bullet* b = h.get(); b && !b->isDirty) b->Clean();
}

void BulletManager::Clean() {
  for (const auto& [key, list] : _poolDic) CleanList(list);
  for (const auto& [key, list] : _smallDic) CleanList(list);
}

void BulletManager::Clean(BulletType type) {
  auto it = _poolDic.find(type);
  if (it != _poolDic.end()) CleanList(it->second);
}

int BulletManager::ReleaseResting() {
  auto resting = [](const Bullet& b) { return b.isDirty; };
  int released = pool::ReleaseRestingIn(_poolDic, resting);
  return released + pool::ReleaseRestingIn(_smallDic, resting);
}

void BulletManager::Destroy() {
  auto destroyAll = [](auto& dic) {
    for (auto& [key, list] : dic) {
      for (const auto& h : list)
        if (Bullet* b = h.get()) b->object().scene().Destroy(b->object());
      // The key stays in the map with an empty list, so PoolOf still returns a list for it and the
      // next spawn builds afresh.
      list.clear();
    }
  };
  destroyAll(_poolDic);
  destroyAll(_smallDic);
}

int BulletManager::LiveCount() const {
  int n = 0;
  auto count = [&](const auto& dic) {
    for (const auto& [key, list] : dic)
      for (const auto& h : list)
        if (Bullet* b = h.get(); b && !b->isDirty) ++n;
  };
  count(_poolDic);
  count(_smallDic);
  return n;
}

int BulletManager::PooledCount() const {
  int n = 0;
  for (const auto& [key, list] : _poolDic)
    n += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) { return !!h; }));
  for (const auto& [key, list] : _smallDic)
    n += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) { return !!h; }));
  return n;
}

// Null means the key was never asked for. Spawn creates the list before it tries to build a
// bullet, so a list that is found may be empty.
const BulletManager::List* BulletManager::PoolOf(BulletType key) const {
  auto it = _poolDic.find(key);
  return it == _poolDic.end() ? nullptr : &it->second;
}

const BulletManager::List* BulletManager::PoolOf(SmallBulletType key) const {
  auto it = _smallDic.find(key);
  return it == _smallDic.end() ? nullptr : &it->second;
}

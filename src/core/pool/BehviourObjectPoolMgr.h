#pragma once
// One pool per element type, so any code can take or return an element by its type alone. Pools are
// registered at start-up; a second registration for a type is ignored and the first pool stays.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/base/Singleton.h"
#include "core/pool/BehviourObjectPool.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"

// Whose elements a pool holds: a battle's are let go when it ends, the game's stay.
enum class PoolLife { Game, Battle };

class BehviourObjectPoolMgr : public Singleton<BehviourObjectPoolMgr> {
 public:
  template <class T>
  void RegisterPool(std::unique_ptr<BehviourObjectPool<T>> pool, PoolLife life = PoolLife::Game) {
    BehviourObjectPool<T>* raw = pool.get();
    _dic.try_emplace(typeid(T), Entry{std::shared_ptr<void>(std::move(pool)), [raw] { return raw->Count(); },
                                      [raw] { return raw->ReleaseResting(); }, life});
  }

  // The pool for T, or nullptr when none is registered.
  template <class T>
  BehviourObjectPool<T>* GetPool() const {
    auto it = _dic.find(typeid(T));
    return it == _dic.end() ? nullptr : static_cast<BehviourObjectPool<T>*>(it->second.pool.get());
  }

  // Each pool's resting elements, by the pooled type's name (the soak test watches them for growth).
  std::map<std::string, int> CachedCounts(PoolLife life) const {
    std::map<std::string, int> out;
    for (const auto& [type, entry] : _dic)
      if (entry.life == life) out[type.name()] = entry.count();
    return out;
  }

  // Destroys the resting elements of every battle pool (once the battle is over); the number.
  int ReleaseBattleResting() {
    int n = 0;
    for (auto& [type, entry] : _dic)
      if (entry.life == PoolLife::Battle) n += entry.release();
    return n;
  }

  // Without a registered pool these log the mistake and give a null handle / false.
  template <class T>
  engine::Handle<T> Get() {
    auto* pool = RequirePool<T>();
    return pool ? pool->Allocate() : engine::Handle<T>();
  }
  template <class T>
  bool Push(engine::Handle<T> t) {
    auto* pool = RequirePool<T>();
    return pool && pool->Recycle(std::move(t));
  }

 private:
  friend class Singleton<BehviourObjectPoolMgr>;
  BehviourObjectPoolMgr() = default;

  template <class T>
  BehviourObjectPool<T>* RequirePool() const {
    auto* pool = GetPool<T>();
    if (!pool)
      engine::log::Error("no pool registered for " +
                         engine::res::ComponentRegistry::Instance().NameOf(typeid(T)));
    return pool;
  }

  struct Entry {
    std::shared_ptr<void> pool;
    std::function<int()> count;
    std::function<int()> release;
    PoolLife life;
  };
  std::map<std::type_index, Entry> _dic;
};

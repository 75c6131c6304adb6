#pragma once
// One pool per element type, so any code can take or return an element by its type alone. Pools are
// registered at start-up; a second registration for a type is ignored and the first pool stays.
#include <map>
#include <memory>
#include <typeindex>

#include "core/base/Singleton.h"
#include "core/pool/BehviourObjectPool.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"

class BehviourObjectPoolMgr : public Singleton<BehviourObjectPoolMgr> {
 public:
  template <class T>
  void RegisterPool(std::unique_ptr<BehviourObjectPool<T>> pool) {
    _dic.try_emplace(typeid(T), std::shared_ptr<void>(std::move(pool)));
  }

  // The pool for T, or nullptr when none is registered.
  template <class T>
  BehviourObjectPool<T>* GetPool() const {
    auto it = _dic.find(typeid(T));
    return it == _dic.end() ? nullptr : static_cast<BehviourObjectPool<T>*>(it->second.get());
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

  std::map<std::type_index, std::shared_ptr<void>> _dic;
};

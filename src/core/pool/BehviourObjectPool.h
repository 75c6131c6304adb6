#pragma once
// A pool of template copies carrying the behaviour T. Unbounded, it makes a copy whenever its cache is
// empty; bounded, it makes at most `maxCount` copies in its lifetime and then answers a null handle.
// A cached copy that was destroyed meanwhile (its parent went away) is dropped, never handed out.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/pool/BehviourObjectFactory.h"
#include "core/pool/IPoolBehaviour.h"
#include "core/pool/Pool.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

template <class T>
class BehviourObjectPool : public Pool<engine::Handle<T>> {
  static_assert(std::is_base_of_v<IPoolBehaviour, T>, "pooled behaviours implement IPoolBehaviour");

 public:
  BehviourObjectPool(std::string resPath, engine::Object* parent) {
    this->_objFactory = std::make_unique<BehviourObjectFactory<T>>(std::move(resPath), parent);
  }
  BehviourObjectPool(std::string resPath, engine::Object* parent, int maxCount)
      : BehviourObjectPool(std::move(resPath), parent) {
    this->_maxCount = maxCount;
  }

  // A null handle when bounded and exhausted, or when the template cannot be built.
  engine::Handle<T> Allocate() override {
    engine::Handle<T> t = PopLive();
    if (!t) {
      bool bounded = this->_maxCount >= 1;
      if (bounded && _count >= this->_maxCount) return {};
      t = this->_objFactory->Create();
      if (bounded && t) ++_count;
    }
    if (t) t->isRecycled = false;
    return t;
  }

  // Makes elements until `count` rest in the pool (fewer when bounded and exhausted, or when the
  // template cannot be built), so the first ones a battle takes are not made while it runs.
  void Warm(int count) {
    std::vector<engine::Handle<T>> taken;
    while (this->Count() + static_cast<int>(taken.size()) < count) {
      engine::Handle<T> t = Allocate();
      if (!t) break;
      taken.push_back(t);
    }
    for (auto& t : taken) Recycle(t);
  }

  // Destroys every resting element, so the pool starts again from nothing; elements in play are not
  // touched and come back as usual. A bounded pool may make as many again as it released.
  int ReleaseResting() {
    int released = 0;
    while (!this->_cacheStack.empty()) {
      engine::Handle<T> t = this->_cacheStack.top();
      this->_cacheStack.pop();
      if (!t) continue;
      engine::Object& o = t->object();
      if (!o.IsPendingDestroy()) o.scene().Destroy(o);
      ++released;
    }
    if (this->_maxCount >= 1) _count = _count > released ? _count - released : 0;
    return released;
  }

  // False, and nothing changes, for a null, destroyed or already recycled element.
  bool Recycle(engine::Handle<T> t) override {
    if (!t || t->isRecycled) return false;
    t->isRecycled = true;
    t->OnRecycle();
    this->_cacheStack.push(t);
    return true;
  }

 private:
  engine::Handle<T> PopLive() {
    while (!this->_cacheStack.empty()) {
      engine::Handle<T> t = this->_cacheStack.top();
      this->_cacheStack.pop();
      if (t) return t;
    }
    return {};
  }

  int _count = 0;  // copies made in bounded mode; never goes down
};

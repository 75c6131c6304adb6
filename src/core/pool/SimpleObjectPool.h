#pragma once
// A pool of plain values made by a function. Recycling the same element twice caches it twice.
#include <functional>
#include <memory>
#include <utility>

#include "core/pool/Pool.h"

template <class T>
class SimpleObjectPool : public Pool<T> {
 public:
  // `onRecycle` may be empty; `initCount` elements are made at once.
  SimpleObjectPool(std::function<T()> onCreate, std::function<void(T&)> onRecycle, int initCount = 0)
      : _onRecycle(std::move(onRecycle)) {
    this->_objFactory = std::make_unique<CustomObjectFactory<T>>(std::move(onCreate));
    for (int i = 0; i < initCount; ++i) this->_cacheStack.push(this->_objFactory->Create());
  }

  bool Recycle(T t) override {
    if (_onRecycle) _onRecycle(t);
    this->_cacheStack.push(std::move(t));
    return true;
  }

 private:
  std::function<void(T&)> _onRecycle;
};

#pragma once
// A pool with a last-in first-out cache of returned elements and a factory for new ones.
#include <memory>
#include <stack>
#include <vector>

#include "core/pool/IObjectFactory.h"
#include "core/pool/IPool.h"

template <class T>
class Pool : public IPool<T> {
 public:
  // Elements waiting in the cache.
  int Count() const { return static_cast<int>(_cacheStack.size()); }

  T Allocate() override {
    if (_cacheStack.empty()) return _objFactory->Create();
    T t = std::move(_cacheStack.top());
    _cacheStack.pop();
    return t;
  }

 protected:
  // Over a vector, which keeps its room as elements leave: a cache that refills to a size it has held
  // before allocates nothing.
  std::stack<T, std::vector<T>> _cacheStack;
  std::unique_ptr<IObjectFactory<T>> _objFactory;
  int _maxCount = -1;
};

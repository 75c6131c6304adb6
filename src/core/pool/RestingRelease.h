#pragma once
// Letting go of what a pool holds but nobody uses, once a battle is over. A pool's list may hold
// handles gone dead meanwhile (the element's parent was destroyed): those are dropped uncounted. A
// resting element is disposed of (by default its object is destroyed, unless that is under way
// already) and dropped; the others stay, in their order.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace pool {

struct DestroyObject {
  template <class T>
  void operator()(T& element) const {
    engine::Object& o = element.object();
    if (!o.IsPendingDestroy()) o.scene().Destroy(o);
  }
};

// The resting elements of `list` released; how many.
template <class Handle, class IsResting, class Dispose = DestroyObject>
int ReleaseResting(std::vector<Handle>& list, IsResting isResting, Dispose dispose = {}) {
  int released = 0;
  std::erase_if(list, [&](const Handle& h) {
    auto* element = h.get();
    if (!element) return true;
    if (!isResting(*element)) return false;
    dispose(*element);
    ++released;
    return true;
  });
  return released;
}

// The same over every list of a map of lists, in key order.
template <class Lists, class IsResting, class Dispose = DestroyObject>
int ReleaseRestingIn(Lists& lists, IsResting isResting, Dispose dispose = {}) {
  int released = 0;
  for (auto& [key, list] : lists) released += ReleaseResting(list, isResting, dispose);
  return released;
}

}  // namespace pool

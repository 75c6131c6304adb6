#pragma once
// The pooled effects. (Seam: no effect is spawned yet: an effect by template path is none, which
// callers treat as a full pool and show nothing.)
#include <string>

#include "engine/scene/Transform.h"

// A pooled one-shot effect: its transform, and the call that plays it.
class EffectComponent {
 public:
  virtual ~EffectComponent() = default;
  engine::Transform* tran = nullptr;
  virtual void OnPlay() = 0;
};

class EffectHelper {
 public:
  static void Clean() {}
  template <class T>
  static T* SpawnEffect(const std::string&) {
    return nullptr;
  }
};

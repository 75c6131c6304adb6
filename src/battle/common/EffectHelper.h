#pragma once
// Least interface of the pooled effects that the merge board calls, until they land: an effect
// instance by template path, or none, in which case the caller shows nothing (as when the pool of
// that name is full). Until the effect pools exist there is never an instance.
#include <string>

#include "core/Singleton.h"
#include "engine/scene/Transform.h"

// A pooled one-shot effect: its transform, and the call that plays it.
class EffectComponent {
 public:
  virtual ~EffectComponent() = default;
  engine::Transform* tran = nullptr;
  virtual void OnPlay() = 0;
};

class EffectHelper : public Singleton<EffectHelper> {
  friend Singleton<EffectHelper>;

 public:
  template <class T>
  T* SpawnEffect(const std::string&) {
    return nullptr;
  }

 private:
  EffectHelper() = default;
};

#pragma once
// The pooled one-shot effects by template path. An instance carries an EffectComponent (or one of its
// variants) that times itself out in real time and hides itself; a name's pool makes at most 51
// instances (the limit is tested before the addition), after which a spawn gives none and the caller
// shows nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/res/Templates.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animator;
}

// A pooled effect: busy (isDirty) from OnPlay until its duration of unscaled time has passed or its
// owner clears it. A negative duration plays until cleared.
class EffectComponent : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "EffectComponent";
  std::string TypeName() const override { return kTypeName; }

  bool isDirty = false;
  float duration = -1;
  // Cached when the object is made.
  engine::Transform* tran = nullptr;
  std::function<void(EffectComponent&)> onComplete;

  virtual void OnPlay() { isDirty = true; }
  virtual void OnClear();
  virtual void OnAwake() { tran = &transform(); }
  virtual void OnStart() {}

  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  void Update() override;

 private:
  float _timer = 0;
};

// A particle effect: lasts as long as its longest particle system (unless it plays until cleared) and
// adds `order` to its particle systems' sorting orders once.
class ParticleEffectComponent : public EffectComponent {
 public:
  static constexpr const char* kTypeName = "ParticleEffectComponent";
  std::string TypeName() const override { return kTypeName; }

  int order = 0;
  std::vector<engine::ParticleSystem*> particleRenderers;
  std::vector<engine::ParticleSystem*> changeColorParticles;

  void OnAwake() override;
  float ParticleSystemLength();
  void SetSortingOrder();
  void SetColorRenderer(glm::vec4 color);
  // The hit spark takes the colour of what it hit: start colour and colour over lifetime.
  void SetColorParticles(glm::vec4 color);
};

// An animated effect: lasts as long as its animator's current state (unless it plays until cleared).
class AnimatorEffectComponent : public EffectComponent {
 public:
  static constexpr const char* kTypeName = "AnimatorEffectComponent";
  std::string TypeName() const override { return kTypeName; }

  int order = 0;
  bool isParticleOrder = false;

  void OnAwake() override;
  float AnimatorLength() const;
  void SetSortingOrder();
};

class EffectHelper : public Singleton<EffectHelper> {
 public:
  static constexpr int kMaxCount = 50;

  // A free instance of the template at `path` (activated), a new one while the pool holds at most
  // kMaxCount, else null. An instance of the name whose first free member is of another kind counts
  // as none free. The caller parents, places and plays it.
  template <class T>
  static T* SpawnEffect(std::string_view path) {
    auto& list = Instance().ListOf(path);
    for (const auto& h : list) {
      EffectComponent* c = h.get();
      if (!c || c->isDirty) continue;
      T* t = dynamic_cast<T*>(c);
      if (!t) break;
      c->object().SetActive(true);
      return t;
    }
    if (static_cast<int>(list.size()) > kMaxCount) return nullptr;
    T* made = engine::res::InstantiateAs<T>(path);
    if (made) list.push_back(made->template handle<EffectComponent>());
    return made;
  }
  // Makes instances of `path`, hidden and free, until the name's pool holds `count` (at most
  // kMaxCount), so the first ones a battle shows are not made while it runs.
  void Warm(std::string_view path, int count);
  // Clears every pooled effect of every name.
  static void Clean();
  // Destroys every resting effect of every name (a battle's effects once it is over); the number.
  static int ReleaseResting();
  // Clears every pooled effect of one name.
  void Clean(const std::string& path);
  // Instances of the name made so far (alive).
  int Count(const std::string& path) const;
  // Instances of every name (alive).
  int PooledCount() const;

  static void RegisterTypes();

 private:
  friend Singleton<EffectHelper>;
  EffectHelper() = default;

  // The name's list, without members whose objects were destroyed (their scene went away).
  std::vector<engine::Handle<EffectComponent>>& ListOf(std::string_view path);

  std::map<std::string, std::vector<engine::Handle<EffectComponent>>, std::less<>> _poolDic;
};

#pragma once
// An effect the actions reuse: it registers with EffectManager under its order name when made, is
// free whenever its object is inactive, and frees itself after `deathtimer` seconds of game time (so
// it lasts longer under slow motion). With `isDestroy` it is never registered and is destroyed at
// the end of its life instead.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine
class ParticleSystemWidget;

class EffectBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "EffectBehaviour";
  std::string TypeName() const override { return kTypeName; }

  float deathtimer = 10;
  bool isDestroy = false;
  std::string effectOrder;
  engine::Transform* tran = nullptr;
  ParticleSystemWidget* particleWidget = nullptr;
  engine::Animator* animCtrl = nullptr;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Stops, and frees the effect (inactive).
  void Clean();
  // Under `parent` keeping its world place, the parent's depth added to every renderer's order.
  void SetParent(engine::Transform& parent);
  void Stop();
  void Pause();
  void Play();
  void Play(const std::string& name);
  // The transform of the sprite renderer at `index`; null (logged) outside the list.
  engine::Transform* GetSpriteRenderer(int index) const;
  // Tints the particle group, when the template gives one.
  void SetColor(glm::vec4 color);

  float timer() const { return _timer; }

 private:
  float _timer = 0;
  engine::ParticleSystem* _particleSystem = nullptr;
  std::vector<engine::ParticleSystem*> _renderers;
  std::vector<engine::SpriteRenderer*> _sprRenderers;
  // The particle system and those below it, inactive ones included, found once when made.
  std::vector<engine::ParticleSystem*> _systemTree;
};

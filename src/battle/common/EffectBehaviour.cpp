/*
 * Runs one effect's life: it registers when made, counts game time, and at the end either rests
 * for reuse or is destroyed. An inactive object is what marks it as free, so Clean is the way back
 * to the pool.
 */
#include "battle/common/EffectBehaviour.h"

#include <cmath>

#include "battle/common/EffectManager.h"
#include "core/widgets/ParticleSystemWidget.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/sprite/SpriteRenderer.h"

void EffectBehaviour::Awake() {
  tran = &transform();
  _particleSystem = object().GetComponent<engine::ParticleSystem>();
  _renderers = object().GetComponentsInChildren<engine::ParticleSystem>();
  _sprRenderers = object().GetComponentsInChildren<engine::SpriteRenderer>();
  // Unlike the two lists above, this one takes in inactive children, so Play and Stop also reach
  // systems that were switched off when the effect was made.
  _systemTree = object().GetComponentsInChildren<engine::ParticleSystem>(true);
  // Both isDestroy and effectOrder are read here once, so they must be set before Awake runs.
  if (!isDestroy) EffectManager::Instance().Add(effectOrder, *this);
}

void EffectBehaviour::OnDestroy() {
  // Mirrors the test in Awake: only a registered effect counts as a departure.
  if (!isDestroy) EffectManager::NoteGone();
}

void EffectBehaviour::Update() {
  _timer += engine::Runtime::Current().time().deltaTime();
  if (_timer < deathtimer) return;
  if (isDestroy)
    object().scene().Destroy(object());
  else
    Clean();
}

void EffectBehaviour::Clean() {
  Stop();
  // Without the reset, a reused effect would start with its old age and end on its first update.
  _timer = 0;
  object().SetActive(false);
}

void EffectBehaviour::SetParent(engine::Transform& parent) {
  transform().SetParent(&parent.object());
  int depth = static_cast<int>(std::trunc(parent.localPosition.z));
  for (auto* p : _renderers) p->SetSortingOrder(p->sortingOrder() + depth);
  for (auto* r : _sprRenderers) r->SetSortingOrder(r->sortingOrder() + depth);
}

void EffectBehaviour::Stop() {
  // The check is on the effect's own object: without a particle system there, those of its
  // children are left alone.
  if (!_particleSystem) return;
  for (auto* p : _systemTree) p->Stop();
}

void EffectBehaviour::Pause() {
  // The particle stand-in has no pause of its own: a paused system stops advancing.
  Stop();
}

void EffectBehaviour::Play() {
  if (!_particleSystem) return;
  for (auto* p : _systemTree) p->Play();
}

void EffectBehaviour::Play(const std::string& name) {
  // Plays an animator state and leaves the particle systems as they are; nothing happens without
  // an animator.
  if (animCtrl) animCtrl->Play(name);
}

engine::Transform* EffectBehaviour::GetSpriteRenderer(int index) const {
  if (index < 0 || index >= static_cast<int>(_sprRenderers.size())) {
    engine::log::Error("EffectBehaviour on " + object().Path() + ": no sprite renderer " +
                       std::to_string(index));
    return nullptr;
  }
  return &_sprRenderers[static_cast<std::size_t>(index)]->transform();
}

void EffectBehaviour::SetColor(glm::vec4 color) {
  if (particleWidget) particleWidget->SetColor(color);
}

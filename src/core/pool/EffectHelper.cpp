/*
 * Runs the life of pooled effects: OnAwake settles the duration and shifts sorting orders, Update
 * counts unscaled time, and OnClear hides the object and frees it for reuse. The helper keeps one
 * list of handles per template path, with busy and free instances side by side and isDirty telling
 * them apart. An effect that ends stays in its list; entries leave only once their object is dead
 * or ReleaseResting lets them go.
 */
#include "core/pool/EffectHelper.h"

#include <algorithm>

#include "core/pool/RestingRelease.h"
#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteRenderer.h"

// Cutting an effect short through here does not call onComplete. The timer goes back to zero so
// that the next use gets its full duration.
void EffectComponent::OnClear() {
  isDirty = false;
  _timer = 0;
  object().SetActive(false);
}

void EffectComponent::Update() {
  if (duration < 0) return;
  _timer += engine::Runtime::Current().time().unscaledDeltaTime();
  if (_timer < duration) return;
  // The callback comes before OnClear frees the instance, so a spawn made inside it cannot be
  // handed this same played effect.
  if (onComplete) onComplete(*this);
  OnClear();
}

void ParticleEffectComponent::OnAwake() {
  EffectComponent::OnAwake();
  // A duration of zero or more only marks the effect as timed: 2 becomes 1.5 when the longest
  // particle system lasts 1.5. ParticleSystemLength also adds the order, so either branch adds it
  // exactly once.
  if (duration >= 0)
    duration = ParticleSystemLength();
  else
    SetSortingOrder();
}

float ParticleEffectComponent::ParticleSystemLength() {
  float longest = 0;
  for (auto* p : object().GetComponentsInChildren<engine::ParticleSystem>()) {
    p->SetSortingOrder(p->sortingOrder() + order);
    longest = std::max(longest, p->duration());
  }
  return longest;
}

void ParticleEffectComponent::SetSortingOrder() {
  for (auto* p : object().GetComponentsInChildren<engine::ParticleSystem>())
    p->SetSortingOrder(p->sortingOrder() + order);
}

void ParticleEffectComponent::SetColorRenderer(glm::vec4 color) {
  for (auto* p : particleRenderers) p->SetLiveParticleColor(color);
}

void ParticleEffectComponent::SetColorParticles(glm::vec4 color) {
  for (auto* p : changeColorParticles) {
    p->SetStartColor(color);
    p->SetColorOverLifetime(color);
  }
}

void AnimatorEffectComponent::OnAwake() {
  EffectComponent::OnAwake();
  if (duration >= 0) duration = AnimatorLength();
  SetSortingOrder();
}

float AnimatorEffectComponent::AnimatorLength() const {
  auto* animator = object().GetComponent<engine::Animator>();
  // Zero, for want of an animator, ends a timed effect at its first Update, since the timer is
  // then not below the duration.
  return animator ? animator->currentLength() : 0.0f;
}

void AnimatorEffectComponent::SetSortingOrder() {
  for (auto* r : object().GetComponentsInChildren<engine::SpriteRenderer>())
    r->SetSortingOrder(r->sortingOrder() + order);
  if (isParticleOrder)
    for (auto* p : object().GetComponentsInChildren<engine::ParticleSystem>())
      p->SetSortingOrder(p->sortingOrder() + order);
}

std::vector<engine::Handle<EffectComponent>>& EffectHelper::ListOf(std::string_view path) {
  auto it = _poolDic.find(path);
  if (it == _poolDic.end())
    it = _poolDic.emplace(std::string(path), std::vector<engine::Handle<EffectComponent>>{}).first;
  auto& list = it->second;
  // Dead handles must go before callers look at the size, or they would use up places under
  // kMaxCount.
  std::erase_if(list, [](const engine::Handle<EffectComponent>& h) { return !h; });
  return list;
}

void EffectHelper::Warm(std::string_view path, int count) {
  auto& list = ListOf(path);
  // Busy instances count as well. A count of 60 stops at 50, and SpawnEffect can still add a 51st
  // when all of them are busy.
  while (static_cast<int>(list.size()) < std::min(count, kMaxCount)) {
    EffectComponent* made = engine::res::InstantiateAs<EffectComponent>(path);
    if (!made) return;
    list.push_back(made->handle<EffectComponent>());
    made->OnClear();
  }
}

void EffectHelper::Clean() {
  if (!HasInstance()) return;
  for (auto& [name, list] : Instance()._poolDic)
    for (const auto& h : list)
      if (auto* c = h.get()) c->OnClear();
}

int EffectHelper::ReleaseResting() {
  if (!HasInstance()) return 0;
  return pool::ReleaseRestingIn(Instance()._poolDic, [](const EffectComponent& c) { return !c.isDirty; });
}

void EffectHelper::Clean(const std::string& path) {
  // Looks the path up directly because ListOf would add an empty list for an unknown one.
  auto it = _poolDic.find(path);
  if (it == _poolDic.end()) return;
  for (const auto& h : it->second)
    if (auto* c = h.get()) c->OnClear();
}

int EffectHelper::Count(const std::string& path) const {
  auto it = _poolDic.find(path);
  if (it == _poolDic.end()) return 0;
  // Dead handles stay listed until ListOf or ReleaseResting drops them, so the list's size could
  // be too high.
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(), [](const auto& h) { return !!h; }));
}

void EffectHelper::RegisterTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  auto base = [](EffectComponent& c, const nlohmann::json& j) {
    // Without the key the duration keeps its default of -1, and the effect plays until cleared.
    c.duration = j.value("duration", c.duration);
  };
  reg.Register<EffectComponent>(EffectComponent::kTypeName).Props(base);
  reg.Register<ParticleEffectComponent>(ParticleEffectComponent::kTypeName)
      .Props([base](ParticleEffectComponent& c, const nlohmann::json& j) {
        base(c, j);
        c.order = j.value("order", 0);
      })
      .Bind("particleRenderers", &ParticleEffectComponent::particleRenderers)
      .Bind("changeColorParticles", &ParticleEffectComponent::changeColorParticles);
  reg.Register<AnimatorEffectComponent>(AnimatorEffectComponent::kTypeName)
      .Props([base](AnimatorEffectComponent& c, const nlohmann::json& j) {
        base(c, j);
        c.order = j.value("order", 0);
        c.isParticleOrder = j.value("isParticleOrder", false);
      });
}

int EffectHelper::PooledCount() const {
  int n = 0;
  for (const auto& [name, list] : _poolDic)
    n += static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) { return !!h; }));
  return n;
}

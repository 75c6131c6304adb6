/*
 * Collects the particle systems once on waking and passes each colour, order and play call on to
 * all of them.
 */
#include "core/widgets/ParticleSystemWidget.h"

#include "engine/scene/Object.h"

void ParticleSystemWidget::Awake() {
  particleSystems = object().GetComponentsInChildren<engine::ParticleSystem>(true);
}

void ParticleSystemWidget::SetColor(glm::vec4 color) {
  // Awake has to run first: a colour set before it is cached without reaching a system, and
  // setting it again is then skipped. The cache starts as all zeros, so that colour does nothing
  // as a first call.
  if (color == _cacheColor) return;
  _cacheColor = color;
  for (auto* ps : particleSystems) {
    ps->SetStartColor(color);
    ps->SetColorOverLifetime(color);
    ps->SetLiveParticleColor(color);
  }
}

void ParticleSystemWidget::SetOrderInLayer(int order) {
  for (auto* ps : particleSystems) ps->SetSortingOrder(ps->sortingOrder() + order);
}

void ParticleSystemWidget::Play() {
  for (auto* ps : particleSystems)
    if (!ps->isPlaying()) ps->Play();
}

void ParticleSystemWidget::Stop() {
  for (auto* ps : particleSystems)
    if (!ps->isStopped()) ps->Stop();
}

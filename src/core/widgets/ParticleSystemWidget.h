#pragma once
// Colour, order and play control of every particle system below it, inactive ones included, as
// found when it wakes.
#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"

class ParticleSystemWidget : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ParticleSystemWidget"; }

  std::vector<engine::ParticleSystem*> particleSystems;

  // Start colour, colour over lifetime and the live particles; the colour set last again does nothing.
  void SetColor(glm::vec4 color);
  // Added to each system's sorting order (twice adds twice).
  void SetOrderInLayer(int order);
  void Play();
  void Stop();

  void Awake() override;

 private:
  glm::vec4 _cacheColor{0.0f};
};

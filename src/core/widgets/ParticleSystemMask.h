#pragma once
// Clips the sprites below its virus objects to a UI rectangle: when it starts it gives their
// renderers' material the rectangle's world corners ("_MinX", "_MinY", "_MaxX", "_MaxY"), which
// the clipping shader reads.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

class ParticleSystemMask : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ParticleSystemMask"; }

  VELMORA_BINDABLE(ParticleSystemMask)
  VELMORA_BIND(engine::RectTransform*, _maskRectTran);
  VELMORA_BIND(std::vector<engine::ParticleSystem*>, _particlesSystems);
  VELMORA_BIND(std::vector<engine::Object*>, _venoms);

  void Start() override;
};

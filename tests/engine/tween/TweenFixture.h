#pragma once
// An engine with its tween manager, one object to animate and one plain float value.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/EngineTest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

// A coloured widget as the UI will have them.
struct Swatch : engine::Component, engine::Coloured {
  glm::vec4 rgba{1, 1, 1, 1};
  glm::vec4 colour() const override { return rgba; }
  void SetColour(const glm::vec4& c) override { rgba = c; }
};

class TweenTest : public EngineTest {
 protected:
  engine::TweenManager& tm = rt.Get<engine::TweenManager>();
  engine::Object& obj = engine::Object::Create("obj");
  float value = 0;

  // `value` to `to`, linearly.
  engine::Tween Value(float to, float duration) {
    return engine::Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, to,
                                    duration)
        .SetEase(engine::Ease::Linear);
  }
  glm::vec3& local() { return obj.transform().localPosition; }
  void Seconds(double s) { rt.StepSeconds(s); }
};

#include "core/widgets/UIItemIconRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

void UIItemIconRenderer::Awake() {
  _posCount = CountDownPosTran ? static_cast<int>(CountDownPosTran->transform().childCount()) : 0;
}

void UIItemIconRenderer::UpdateCountDown(float time, float duration) {
  const int P = _posCount;
  if (!CountDown || !CountDownPosTran || P < 2) return;
  float passed = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
  float t = static_cast<float>(P - 1) * (1 - passed);
  int a = static_cast<int>(std::floor(t));
  int index = a >= P - 1 ? a - 1 : a;
  float f = t >= static_cast<float>(P - 1) ? 1.0f : t - static_cast<float>(a);
  auto point = [&](int i) {
    return CountDownPosTran->transform().GetChild(static_cast<std::size_t>(i))->transform().localPosition;
  };
  CountDown->SetPositionCount(index + 2);
  for (int i = 0; i <= index; ++i) {
    glm::vec3 p = point(i);
    p.z = i % 2 == 0 ? 0.0f : -0.5f;
    CountDown->SetPosition(i, p);
  }
  glm::vec3 end = glm::mix(point(index), point(index + 1), f);
  end.z = -1;
  CountDown->SetPosition(index + 1, end);
}

void UIItemIconRenderer::ItemTimeOut() {
  object().scene().Destroy(object());
}

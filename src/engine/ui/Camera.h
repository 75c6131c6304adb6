#pragma once
// The orthographic camera. By default it shows a fixed world width (10.8 units) across the screen,
// whatever the screen's aspect, and its height follows the aspect; setting an orthographic size
// instead fixes the height. It looks along +z and is not rotated.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/View.h"

namespace engine {

class Screen;

class Camera : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Camera";
  static constexpr float kDefaultWidth = 10.8f;
  std::string TypeName() const override { return kTypeName; }

  // Keeps `worldWidth` units across from now on, also after the screen changes.
  void SetFixedWidth(float worldWidth);
  float fixedWidth() const { return fixedWidth_; }
  // Half the view's height in world units.
  float orthographicSize() const;
  void SetOrthographicSize(float halfHeight);

  glm::vec2 viewSize() const { return view().worldSize; }
  View view() const;
  glm::vec3 ScreenToWorldPoint(glm::vec2 screen, float z = 0.0f) const {
    return view().ScreenToWorld(screen, z);
  }
  glm::vec2 WorldToScreenPoint(glm::vec3 world) const { return view().WorldToScreen(world); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Screen& screen() const;
  float fixedWidth_ = kDefaultWidth;  // 0 when the height is fixed instead
  float orthographicSize_ = 0;
};

}  // namespace engine

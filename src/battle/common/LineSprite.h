#pragma once
// A sprite stretched between two points (the links the healing and slowing viruses draw), laid out
// after every per-frame update.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

class LineSprite : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "LineSprite";
  std::string TypeName() const override { return kTypeName; }

  std::array<glm::vec3, 2> Positions{glm::vec3(0.0f), glm::vec3(0.0f)};

  void SetPosition(int index, glm::vec3 pos);
  engine::SpriteRenderer* Renderer() const { return _spriteRenderer; }

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
};

#pragma once
// Anything a colour or alpha fade can drive (images, labels, sprite renderers), so that fades need
// not know the widgets. When the implementer is also a Component, its fades count as tweens on its
// object and stop once the component is destroyed.
#include <glm/glm.hpp>

namespace engine {

class Coloured {
 public:
  virtual ~Coloured() = default;
  // Red, green, blue and alpha, each 0 to 1.
  virtual glm::vec4 colour() const = 0;
  virtual void SetColour(const glm::vec4& rgba) = 0;
};

}  // namespace engine

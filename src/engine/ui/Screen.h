#pragma once
// The screen (window) in pixels and the cameras that look at the world. The front end sets the size
// when the window changes; headless runs keep the portrait default of 1080 x 1920.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/View.h"

namespace engine {

class Runtime;
class Camera;

class Screen {
 public:
  explicit Screen(Runtime&) {}

  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Sizes below one pixel are ignored: a minimised window keeps the last usable size.
  void SetSize(int width, int height);

  // The enabled camera tagged "MainCamera", else the first enabled camera, else none.
  Camera* mainCamera() const;
  // The main camera's view, or without a camera one of the default width centred on the origin.
  View mainView() const;

  void Register(Camera& camera);
  void Unregister(Camera& camera);

 private:
  int width_ = 1080;
  int height_ = 1920;
  std::vector<Handle<Camera>> cameras_;
};

}  // namespace engine

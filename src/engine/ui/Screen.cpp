/*
 * Cameras sit in registration order as handles, and the main one is looked up afresh on each call,
 * so disabling or retagging a camera takes effect at once.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
}

Camera* Screen::mainCamera() const {
  Camera* first = nullptr;
  for (auto& h : cameras_) {
    Camera* c = h.get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (c->object().tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

View Screen::mainView() const {
  if (Camera* c = mainCamera()) return c->view();
  View v;
  v.screenSize = size();
  // Height follows the screen's shape: 1080 x 1920 gives 1.78 times the width.
  v.worldSize = {Camera::kDefaultWidth, Camera::kDefaultWidth * v.screenSize.y / v.screenSize.x};
  return v;
}

void Screen::Register(Camera& camera) {
  // Removing it first prevents duplicates; a camera registered again goes last.
  Unregister(camera);
  cameras_.push_back(camera.handle<Camera>());
}

void Screen::Unregister(Camera& camera) {
  std::erase_if(cameras_, [&](const Handle<Camera>& h) { return !h || h.get() == &camera; });
}

}  // namespace engine

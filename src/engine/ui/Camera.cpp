/*
 * Works out the camera's view afresh from the current screen size on each call, with either the
 * width or the height fixed, and registers with the Screen while enabled.
 */
#include "engine/ui/Camera.h"

#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/ui/Screen.h"

namespace engine {

Screen& Camera::screen() const {
  return Runtime::Current().Get<Screen>();
}

void Camera::SetFixedWidth(float worldWidth) {
  if (worldWidth > 0) fixedWidth_ = worldWidth;
}

void Camera::SetOrthographicSize(float halfHeight) {
  if (halfHeight <= 0) return;
  orthographicSize_ = halfHeight;
  fixedWidth_ = 0;
}

float Camera::orthographicSize() const {
  return view().worldSize.y * 0.5f;
}

View Camera::view() const {
  View v;
  v.center = transform().position();
  v.screenSize = screen().size();
  // On 1080 x 1920 pixels the aspect is 0.5625, so a fixed width of 10.8 gives a height of 19.2.
  float aspect = v.screenSize.x / v.screenSize.y;
  if (fixedWidth_ > 0)
    v.worldSize = {fixedWidth_, fixedWidth_ / aspect};
  else
    v.worldSize = {orthographicSize_ * 2.0f * aspect, orthographicSize_ * 2.0f};
  return v;
}

void Camera::OnEnable() {
  screen().Register(*this);
}
void Camera::OnDisable() {
  // screen() needs a current runtime, which may be gone by now.
  if (Runtime::HasCurrent()) screen().Unregister(*this);
}

}  // namespace engine

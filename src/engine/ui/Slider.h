#pragma once
// A value from 0 to 1 shown as a bar: the fill rectangle's anchors cover that fraction of the
// slider along its direction, and a handle rectangle, when there is one, sits at the value.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Listeners.h"

namespace engine {

class RectTransform;

class Slider : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Slider";
  std::string TypeName() const override { return kTypeName; }

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Listeners<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; the listeners hear of a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* r);

 private:
  void UpdateVisuals();
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
};

}  // namespace engine

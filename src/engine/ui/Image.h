#pragma once
// A sprite on the UI, tinted by its colour; filled images show only `fillAmount` of it.
#include "engine/res/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  static constexpr const char* kTypeName = "Image";
  std::string TypeName() const override { return kTypeName; }

  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const Sprite& sprite() const { return sprite_; }
  bool hasSprite() const { return !sprite_.name.empty(); }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  // The sprite of that name at its default size; an empty name clears the sprite.
  void SetSprite(std::string name);

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // 0 is the left, bottom or (radial) top edge the fill grows from; 1 the opposite one.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }

  // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, one canvas unit per pixel).
  void SetNativeSize();

 private:
  Sprite sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
};

}  // namespace engine

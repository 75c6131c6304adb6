#pragma once
// Stacks the active children from the top down: padding around, spacing between, each child aligned
// left, centred or right (or stretched to the width), optionally growing this rectangle's height to
// fit them (a list's content in a scroll view). It lays out after every frame's updates, and at once
// on Rebuild().
#include "engine/scene/Component.h"

namespace engine {

class VerticalLayoutGroup : public Behaviour {
 public:
  static constexpr const char* kTypeName = "VerticalLayoutGroup";
  std::string TypeName() const override { return kTypeName; }

  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  enum class Alignment { Left, Center, Right };

  Padding padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  Alignment childAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment a) { alignment_ = a; }
  bool controlChildWidth() const { return controlWidth_; }
  void SetControlChildWidth(bool on) { controlWidth_ = on; }
  bool fitHeight() const { return fitHeight_; }
  void SetFitHeight(bool on) { fitHeight_ = on; }

  void Rebuild();
  void LateUpdate() override { Rebuild(); }

 private:
  Padding padding_;
  float spacing_ = 0;
  Alignment alignment_ = Alignment::Center;
  bool controlWidth_ = false;
  bool fitHeight_ = false;
};

}  // namespace engine

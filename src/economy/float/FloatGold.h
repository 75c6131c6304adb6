#pragma once
// A flying coin: its sprite-frame animation runs while it flies and stops when it lands.
#include "economy/float/FloatItem.h"
#include "engine/anim/SpriteFrameAnimation.h"

class FloatGold : public FloatItem {
 public:
  static constexpr const char* kTypeName = "FloatGold";
  std::string TypeName() const override { return kTypeName; }

  // The icon's flip-book, on the icon itself.
  engine::SpriteFrameAnimation* sprAnim = nullptr;

  void OnAwake() override;

  void Moving(float angle, const FloatItemArg& arg) override;
  void Moving(float angle, glm::vec2 target, float preMoveCircleRadius, float preMoveDuration) override;
  void Clean() override;
  void OnRecycle() override;
};

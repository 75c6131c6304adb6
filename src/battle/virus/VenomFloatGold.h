#pragma once
// The floating pickups of the virus battle. A coin from a kill bursts 3.4 units out in 0.25 s
// (decelerating), then flies straight to the display's gold icon at 14 units a second and pays its
// gold when it arrives; a coin-bullet coin takes a short two-leg path there in 0.4 s. The worth is
// counted on arrival: the plane's battle gold at that moment, half while coin bullets are on.
#include <functional>
#include <glm/glm.hpp>
#include <span>

#include "battle/virus/VenomGameItem.h"

namespace engine {
class SpriteFrameAnimation;
}

class VenomFloatCoin : public VenomGameItem {
 public:
  virtual void SetInit() { _isDirty = false; }
  virtual void Moving(glm::vec3 position, float angle, glm::vec2 target, float preMoveCircleRadius,
                      float preMoveDuration) {}
};

class VenomFloatGold : public VenomFloatCoin {
 public:
  static constexpr const char* kTypeName = "VenomFloatGold";
  std::string TypeName() const override { return kTypeName; }
  static constexpr float kBurstRadius = 3.4f;
  static constexpr float kBurstSeconds = 0.25f;
  static constexpr float kFlySpeed = 14;
  static constexpr float kPathSeconds = 0.4f;

  // The board's gold a second that a coin's worth follows; none: the merge board's.
  static inline std::function<double()> BoardGoldPerSecond;

  // Set on the template; may be absent.
  engine::SpriteFrameAnimation* anim = nullptr;

  void Awake() override;

  void SetInit() override;
  void SetInit(float count);
  void Moving(glm::vec3 position, float angle);
  void Moving(glm::vec3 position, float angle, glm::vec2 target, float preMoveCircleRadius,
              float preMoveDuration) override;
  // Through `points` (the last one the target) in `duration`.
  void Moving(glm::vec3 position, float duration, std::span<const glm::vec3> points);
  // Pays on arrival (once), then parks.
  void Clean() override;

  // The gold one coin of `count` pays now.
  static double CoinGold(float count);
  float count() const { return _count; }
  bool isFlying() const { return !_isDirty; }

 private:
  void SetAnim(bool on);
  float _count = 0;
  bool _isAddCoin = false;
};

#pragma once
// The game's gift boxes. A common, special or battle box drops onto its slot from above the screen
// (a fall of 1 s, a squash and a stretch of 0.3 s each), waits its wait time (paused with the board)
// and opens, by itself or at the first tap: its opening animation plays once and then the box
// becomes the plane it holds on the same slot. The video box (the supply crate) drops the same way
// but never opens by itself: a tap opens the supply-crate popup, whose answer either removes it or
// opens it into up to four special boxes.
#include <string>

#include "economy/merge/MergeGift.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonAnimation;
}

class PlaneCommonMGift : public MergeGift {
 public:
  static constexpr const char* kTypeName = "PlaneCommonMGift";
  static constexpr float kFallSeconds = 1.0f, kSquashSeconds = 0.3f;
  // How long the drop takes in all.
  static constexpr float kDropSeconds = kFallSeconds + 2 * kSquashSeconds;
  std::string TypeName() const override { return kTypeName; }

  std::string animName = "open";

  void OnShow() override;
  void OnMouseDownEvent() override;
  void OnClear() override;
  bool isDropping() const { return _drop.IsPlaying(); }
  bool isOpening() const { return _isClick; }

 protected:
  // The drop from above; `then` runs when the box has landed.
  void Drop(std::function<void()> then);
  engine::SkeletonAnimation* armature();

 private:
  void Open();
  engine::Tween _drop;
  bool _isClick = false;
};

class PlaneAdsMGift : public PlaneCommonMGift {
 public:
  static constexpr const char* kTypeName = "PlaneAdsMGift";
  static constexpr int kSupplyBoxes = 4;
  std::string TypeName() const override { return kTypeName; }

  void OnShow() override;
  void OnMouseDownEvent() override;
  void OnClear() override;
  // The popup was closed: the crate goes without a reward.
  void TimeOut();
  // The crate was opened: it goes, and four special boxes take its place and the free slots (those
  // without a slot wait in the queue).
  void onOpenComplete();

 private:
  bool _isClick = false;
  bool _gone = false;
};

void RegisterGiftBoxTypes();

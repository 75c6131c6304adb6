#pragma once
class MergeSystem;

// The scheduler behind the gift boxes: advanced on every board update.
class IMergeGiftHelper {
 public:
  virtual ~IMergeGiftHelper() = default;
  // The board it schedules for, given when the board takes it and before its first update.
  virtual void Init(MergeSystem& /*board*/) {}
  virtual void OnUpdate(float time) = 0;
};

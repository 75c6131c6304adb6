#pragma once
// The scheduler behind the gift boxes: advanced on every board update.
class IMergeGiftHelper {
 public:
  virtual ~IMergeGiftHelper() = default;
  virtual void OnUpdate(float time) = 0;
};

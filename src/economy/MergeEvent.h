#pragma once
// The board's outgoing hooks.
#include <functional>

class IMergeEvent {
 public:
  virtual ~IMergeEvent() = default;
};

class MergeEvent : public IMergeEvent {
 public:
  // Called when the planes on the board have changed.
  std::function<void()> onTargetChangeComplete;
};

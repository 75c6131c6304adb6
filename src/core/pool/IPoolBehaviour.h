#pragma once
// What a pooled behaviour carries: whether it sits in its pool, and how it hides and resets itself
// when it goes back.
class IPoolBehaviour {
 public:
  virtual ~IPoolBehaviour() = default;
  virtual void OnRecycle() = 0;

  bool isRecycled = false;
};

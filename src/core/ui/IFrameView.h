/*
 * A pure interface: a screen must define each step, even if empty, and the virtual destructor
 * allows deletion through this type.
 */
#pragma once
// What every screen answers, in its life's order.
#include <functional>

class IFrameView {
 public:
  using Callback = std::function<void()>;
  virtual ~IFrameView() = default;
  virtual void OnInit() = 0;
  virtual void OnLoad(Callback callback) = 0;
  virtual void OnShow(Callback callback) = 0;
  virtual void OnHide(Callback callback) = 0;
  virtual void OnDestory() = 0;
  virtual void OnRegister() = 0;
  virtual void OnRemove() = 0;
};

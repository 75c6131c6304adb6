#pragma once
// The board's outgoing hooks: after planes come or go, after a merge made its plane, and after an
// earning. Each is skipped while empty.
#include <functional>

class MergeTarget;

class IMergeEvent {
 public:
  virtual ~IMergeEvent() = default;
  virtual const std::function<void()>& onTargetChangeComplete() const = 0;
  virtual void SetOnTargetChangeComplete(std::function<void()> fn) = 0;
  virtual const std::function<void(MergeTarget&)>& onMergeComplete() const = 0;
  virtual void SetOnMergeComplete(std::function<void(MergeTarget&)> fn) = 0;
  virtual const std::function<void(float)>& onEarningComplete() const = 0;
  virtual void SetOnEarningComplete(std::function<void(float)> fn) = 0;
};

// The hooks as stored callbacks.
class MergeEvent : public IMergeEvent {
 public:
  const std::function<void()>& onTargetChangeComplete() const override { return _onTargetChangeComplete; }
  void SetOnTargetChangeComplete(std::function<void()> fn) override {
    _onTargetChangeComplete = std::move(fn);
  }
  const std::function<void(MergeTarget&)>& onMergeComplete() const override { return _onMergeComplete; }
  void SetOnMergeComplete(std::function<void(MergeTarget&)> fn) override { _onMergeComplete = std::move(fn); }
  const std::function<void(float)>& onEarningComplete() const override { return _onEarningComplete; }
  void SetOnEarningComplete(std::function<void(float)> fn) override { _onEarningComplete = std::move(fn); }

 private:
  std::function<void()> _onTargetChangeComplete;
  std::function<void(MergeTarget&)> _onMergeComplete;
  std::function<void(float)> _onEarningComplete;
};

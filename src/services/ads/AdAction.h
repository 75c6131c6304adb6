#pragma once
// Base of the advert listeners: one per advert kind, registered under every placement of that kind.
// The event operations are called on the SDK's thread; they hand their work to the main thread. The
// completion callback belongs to one show: it is answered once at most, and only by an event of the
// placement that show played.
#include <functional>
#include <optional>
#include <string>

#include "services/ads/AdEventListen.h"

namespace engine {
class MainThreadQueue;
}

class AdAction {
 public:
  using Completion = std::function<void(bool)>;

  // Binds the listener to the main-thread queue of the running engine.
  AdAction();
  virtual ~AdAction() = default;
  AdAction(const AdAction&) = delete;
  AdAction& operator=(const AdAction&) = delete;

  const AdEventListen& Adevent() const { return _event; }

  // Main thread: a new show of `placement` answers `onComplete`. A show still waiting for its answer
  // is answered false first: it will never be answered otherwise.
  void BeginShow(const std::string& placement, Completion onComplete);
  bool HasPendingShow() const { return pending_.has_value(); }

  virtual void OnLoad(const std::string& id) {}
  virtual void OnClick(const std::string& id) {}
  virtual void OnClose(const std::string& id) {}
  virtual void OnCloseVideo(const std::string& id, bool isReward) {}
  virtual void OnShow(const std::string& id) {}
  virtual void OnReward(const std::string& id, const std::string& type, float cost) {}
  virtual void OnError(const std::string& id, const std::string& msg) {}
  virtual void OnShowError(const std::string& id, const std::string& msg) {}

 protected:
  // Main thread: answers the pending show if it played `placement`; whether a callback was answered.
  bool FinishShow(const std::string& placement, bool result);
  void PostToMain(std::function<void()> action);

  float _reloadTime = 15.0f;
  AdEventListen _event;

 private:
  struct PendingShow {
    std::string placement;
    Completion onComplete;
  };
  std::optional<PendingShow> pending_;
  engine::MainThreadQueue& queue_;
};

/*
 * Routes advert events to virtual handlers and keeps at most one show waiting for its result.
 * BeginShow stores the placement with its completion, FinishShow hands the result over once, and
 * PostToMain passes work to the main queue.
 */
#include "services/ads/AdAction.h"

#include "engine/Runtime.h"

AdAction::AdAction() : queue_(engine::Runtime::Current().mainQueue()) {
  // Bound once to the virtual operations, so a kind of listener only overrides what it handles.
  _event.OnLoad = [this](const std::string& id) { OnLoad(id); };
  _event.OnClick = [this](const std::string& id) { OnClick(id); };
  _event.OnShow = [this](const std::string& id) { OnShow(id); };
  _event.OnClose = [this](const std::string& id) { OnClose(id); };
  _event.OnCloseVideo = [this](const std::string& id, bool isReward) { OnCloseVideo(id, isReward); };
  _event.OnReward = [this](const std::string& id, const std::string& type, float cost) {
    OnReward(id, type, cost);
  };
  _event.OnError = [this](const std::string& id, const std::string& msg) { OnError(id, msg); };
  _event.OnShowError = [this](const std::string& id, const std::string& msg) { OnShowError(id, msg); };
}

void AdAction::BeginShow(const std::string& placement, Completion onComplete) {
  // The new show is stored before the replaced one is told false, so a completion that calls back
  // into this object already finds the new state.
  auto previous = std::move(pending_);
  pending_ = PendingShow{placement, std::move(onComplete)};
  if (previous && previous->onComplete) previous->onComplete(false);
}

bool AdAction::FinishShow(const std::string& placement, bool result) {
  // A late result for a replaced placement ends here and cannot finish the current show.
  if (!pending_ || pending_->placement != placement) return false;
  // Moved out and cleared before the call, so a completion that begins another show does not have
  // its new entry wiped.
  auto done = std::move(pending_->onComplete);
  pending_.reset();
  if (!done) return false;
  done(result);
  return true;
}

void AdAction::PostToMain(std::function<void()> action) {
  queue_.Post(std::move(action));
}

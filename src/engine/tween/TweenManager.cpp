#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenNode.h"

namespace engine {

TweenManager::TweenManager(Runtime& rt) : rt_(rt) {
  hook_ =
      rt_.AddHook(Phase::Tweens, [this] { Tick(rt_.time().deltaTime(), rt_.time().unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
  rt_.RemoveHook(hook_);
  // Handles may outlive the manager: their tweens end here, dead and cut loose.
  for (auto* list : {&tweens_, &added_})
    for (auto& n : *list) {
      n->MarkKilled();
      n->Release();
      n->manager_ = nullptr;
    }
}

TweenManager& TweenManager::Current() {
  return Runtime::Current().Get<TweenManager>();
}

void TweenManager::Add(const std::shared_ptr<TweenNode>& node) {
  node->manager_ = this;
  (ticking_ ? added_ : tweens_).push_back(node);
}

template <class Fn>
void TweenManager::EachRoot(Fn&& fn) const {
  // A callback run by `fn` may add or kill tweens: only the tweens there at the start are visited,
  // by index (nothing leaves the lists outside Tick), each held alive through its call. No copy of
  // the list, so killing a pooled object's tweens allocates nothing.
  for (auto* list : {&tweens_, &added_}) {
    const std::size_t count = list->size();
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<TweenNode> n = (*list)[i];
      if (!n->killed() && !n->nested()) fn(*n);
    }
  }
}

int TweenManager::Kill(const Object& target, bool complete) {
  int n = 0;
  EachRoot([&](TweenNode& t) {
    if (t.Animates(target) && !t.killed()) {
      t.Kill(complete);
      ++n;
    }
  });
  return n;
}

void TweenManager::Pause(const Object& target) {
  EachRoot([&](TweenNode& t) {
    if (t.Animates(target)) t.Pause();
  });
}

void TweenManager::Play(const Object& target) {
  EachRoot([&](TweenNode& t) {
    if (t.Animates(target)) t.Play();
  });
}

bool TweenManager::IsTweening(const Object& target) const {
  bool found = false;
  EachRoot([&](TweenNode& t) { found = found || t.Animates(target); });
  return found;
}

void TweenManager::KillAll(bool complete) {
  EachRoot([&](TweenNode& t) { t.Kill(complete); });
}

void TweenManager::PauseAll() {
  EachRoot([](TweenNode& t) { t.Pause(); });
}

void TweenManager::PlayAll() {
  EachRoot([](TweenNode& t) { t.Play(); });
}

std::size_t TweenManager::activeCount() const {
  std::size_t n = 0;
  EachRoot([&](TweenNode&) { ++n; });
  return n;
}

void TweenManager::Tick(float scaledDt, float realDt) {
  ticking_ = true;
  ++stamp_;
  // While ticking nothing leaves tweens_ and nothing is added to it (new tweens wait in added_), so
  // the list itself keeps every node alive through its callbacks: no count to copy per tween. The
  // nodes lie apart on the heap; reading a few ahead keeps a long list from waiting on memory.
  constexpr std::size_t kAhead = 4;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(tweens_[i + kAhead].get());
    tweens_[i]->Tick(scaledDt, realDt, stamp_);
  }
  ticking_ = false;
  auto dead = [](const std::shared_ptr<TweenNode>& n) {
    if (n->nested()) return true;  // its sequence has it now
    if (!n->killed()) return false;
    n->Release();
    return true;
  };
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), dead), tweens_.end());
  for (auto& n : added_) tweens_.push_back(std::move(n));
  added_.clear();
  // The tweens made inside a tick wait in added_; with the room of the main list, a burst of them
  // (every coin of a kill starting its next leg at once) is taken in without an allocation.
  if (added_.capacity() < tweens_.capacity()) added_.reserve(tweens_.capacity());
}

}  // namespace engine

#pragma once
// Keeps the state machines, one per owner class, and ticks them every frame with the scaled and the
// unscaled frame time unless paused. Owned by the game manager for the app's lifetime.
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Fsm.h"
#include "engine/TypeName.h"

class FsmManager {
 public:
  std::size_t count() const { return _fsms.size(); }

  // A second machine for an owner class that has one throws; the caller destroys the first.
  template <class T, class... States>
  std::shared_ptr<Fsm<T>> CreateFsm(T& owner, std::unique_ptr<States>... states) {
    if (Find(typeid(T)))
      throw std::logic_error("FsmManager already has a machine for " + engine::TypeName(typeid(T)));
    std::vector<std::unique_ptr<FsmState<T>>> list;
    (list.push_back(std::move(states)), ...);
    auto fsm = std::make_shared<Fsm<T>>(owner, std::move(list));
    _fsms.push_back(fsm);
    return fsm;
  }

  template <class T>
  bool HasFsm() const {
    return Find(typeid(T)) != nullptr;
  }
  template <class T>
  std::shared_ptr<Fsm<T>> GetFsm() const {
    return std::static_pointer_cast<Fsm<T>>(Find(typeid(T)));
  }
  // Null when absent.
  std::shared_ptr<FsmBase> GetFsm(std::type_index ownerType) const { return Find(ownerType); }
  std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const { return _fsms; }
  void GetAllFsms(std::vector<std::shared_ptr<FsmBase>>& results) const { results = _fsms; }

  // Removes and shuts down the machine of T; false when there is none.
  template <class T>
  bool DestroyFsm() {
    return Destroy(Find(typeid(T)));
  }
  // The same, but only when the kept machine is `fsm`: a stale machine never takes a newer one along.
  template <class T>
  bool DestroyFsm(const Fsm<T>& fsm) {
    auto kept = Find(typeid(T));
    return kept.get() == &fsm && Destroy(kept);
  }

  // Every machine in creation order; one destroyed during the pass is skipped, one created during
  // it waits for the next frame.
  void Update(float elapseSeconds, float realElapseSeconds);
  void Pause() { _isPause = true; }
  void OnResume() { _isPause = false; }
  bool isPause() const { return _isPause; }
  // Shuts every machine down and forgets them; the pause flag stays as it was.
  void Shutdown();

 private:
  std::shared_ptr<FsmBase> Find(std::type_index ownerType) const;
  bool Destroy(const std::shared_ptr<FsmBase>& fsm);

  std::vector<std::shared_ptr<FsmBase>> _fsms;
  std::vector<std::shared_ptr<FsmBase>> _pass;  // the buffer of Update's copy
  bool _isPause = false;
};

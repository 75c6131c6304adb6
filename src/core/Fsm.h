#pragma once
// One state machine for an owner of type T, over a fixed set of states (one per state class).
// Machines are made and ticked by FsmManager; whoever keeps one holds it by shared_ptr, so a machine
// destroyed meanwhile is still safe to ask (isDestroyed) and ignores state changes.
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/FsmBase.h"
#include "core/FsmState.h"
#include "engine/TypeName.h"
#include "engine/log/Log.h"

template <class T>
class Fsm final : public FsmBase {
 public:
  // Calls OnInit of each state in the given order. Two states of one class, or a null state, are
  // programming errors and throw.
  Fsm(T& owner, std::vector<std::unique_ptr<FsmState<T>>> states) : _owner(owner) {
    for (auto& state : states) {
      if (!state) throw std::invalid_argument("FSM state is null");
      if (Find(typeid(*state)))
        throw std::invalid_argument("FSM state is already added: " + engine::TypeName(typeid(*state)));
      _states.push_back(std::move(state));
    }
    for (auto& state : _states) state->OnInit(*this);
  }

  T& owner() const { return _owner; }
  std::type_index ownerType() const override { return typeid(T); }
  std::size_t fsmStateCount() const override { return _states.size(); }
  bool isRunning() const override { return _currentState != nullptr; }
  bool isDestroyed() const override { return _isDestroyed; }
  FsmState<T>* currentState() const { return _currentState.get(); }
  std::string currentStateName() const override {
    return _currentState ? engine::TypeName(typeid(*_currentState)) : std::string();
  }
  float currentStateTime() const override { return _currentStateTime; }

  // Makes the state current without leaving the one before. A missing state is logged and the
  // machine stays as it was.
  template <class TState>
  void Start() {
    Start(typeid(TState));
  }
  void Start(std::type_index stateType) {
    if (Refused(stateType)) return;
    auto state = Find(stateType);
    if (!state) {
      engine::log::Error("FSM State Start is null: {}", engine::TypeName(stateType));
      return;
    }
    Enter(std::move(state));
  }

  // Leaves the current state (also when it is TState itself) and enters TState.
  template <class TState>
  void ChangeState() {
    if (Refused(typeid(TState))) return;
    auto next = Find(typeid(TState));
    if (!next) {
      engine::log::Error("FSM State Change is null: {}", engine::TypeName(typeid(TState)));
      return;
    }
    if (auto leaving = _currentState) {
      _leaving = true;
      leaving->OnLeave(*this, false);
      _leaving = false;
      if (_isDestroyed) return;  // the state being left destroyed its machine
    }
    Enter(std::move(next));
  }

  template <class TState>
  bool HasState() const {
    return Find(typeid(TState)) != nullptr;
  }
  template <class TState>
  TState* GetState() const {
    return static_cast<TState*>(GetState(typeid(TState)));
  }
  FsmState<T>* GetState(std::type_index stateType) const { return Find(stateType).get(); }
  std::vector<FsmState<T>*> GetAllStates() const {
    std::vector<FsmState<T>*> results;
    GetAllStates(results);
    return results;
  }
  void GetAllStates(std::vector<FsmState<T>*>& results) const {
    results.clear();
    for (auto& state : _states) results.push_back(state.get());
  }

  // To the current state's handlers; nothing when no state is current.
  void FireEvent(void* sender, int eventId, const std::any& userData = {}) {
    if (auto state = _currentState) state->OnEvent(*this, sender, eventId, userData);
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    auto state = _currentState;  // kept alive: OnUpdate may change state or destroy the machine
    if (!state) return;
    _currentStateTime += elapseSeconds;
    state->OnUpdate(*this, elapseSeconds, realElapseSeconds);
  }

  // Leaves the current state (shutting down), destroys every state and drops them. Runs once.
  void Shutdown() override {
    if (_isDestroyed) return;
    _isDestroyed = true;
    // Asked for by the state being left: it is not left a second time.
    bool alreadyLeaving = _leaving;
    if (auto current = _currentState) {
      _leaving = true;
      if (!alreadyLeaving) current->OnLeave(*this, true);
    }
    _currentState = nullptr;
    _currentStateTime = 0;
    for (auto& state : _states) state->OnDestroy(*this);
    _states.clear();
    _leaving = alreadyLeaving;
  }

 private:
  std::shared_ptr<FsmState<T>> Find(std::type_index stateType) const {
    for (auto& state : _states)
      if (std::type_index(typeid(*state)) == stateType) return state;
    return nullptr;
  }

  void Enter(std::shared_ptr<FsmState<T>> state) {
    _currentState = state;
    _currentStateTime = 0;
    state->OnEnter(*this);
  }

  // A change asked for inside OnLeave would be overwritten by the change in progress, leaving a
  // state entered and never left; on a destroyed machine there is nothing to change to.
  bool Refused(std::type_index target) const {
    if (_isDestroyed)
      engine::log::Warn("FSM is destroyed, state not changed to {}", engine::TypeName(target));
    else if (_leaving)
      engine::log::Warn("FSM State change to {} inside OnLeave is ignored", engine::TypeName(target));
    return _isDestroyed || _leaving;
  }

  T& _owner;
  std::vector<std::shared_ptr<FsmState<T>>> _states;
  std::shared_ptr<FsmState<T>> _currentState;
  float _currentStateTime = 0;
  bool _isDestroyed = false;
  bool _leaving = false;
};

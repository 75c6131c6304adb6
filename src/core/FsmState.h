#pragma once
// Base of one state of a machine for an owner of type T. The machine calls the hooks; a state reaches
// its owner through the machine it is given. Code that defines states includes "core/Fsm.h".
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

template <class T>
class Fsm;

template <class T>
class FsmState {
 public:
  // sender: whoever fired the event; userData: empty when none was given.
  using EventHandler = std::function<void(Fsm<T>& fsm, void* sender, const std::any& userData)>;
  // Names one subscription, since handlers cannot be compared.
  using EventHandlerId = std::uint64_t;

  virtual ~FsmState() = default;

  virtual void OnInit(Fsm<T>&) {}
  virtual void OnEnter(Fsm<T>&) {}
  virtual void OnUpdate(Fsm<T>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave(Fsm<T>&, bool /*isShutdown*/) {}
  virtual void OnDestroy(Fsm<T>&) { m_EventHandlers.clear(); }

  // Chained after the handlers already under the id. An empty handler is not kept (returns 0).
  EventHandlerId SubscribeEvent(int eventId, EventHandler handler) {
    if (!handler) return 0;
    m_EventHandlers[eventId].emplace_back(nextHandlerId_, std::move(handler));
    return nextHandlerId_++;
  }
  void UnsubscribeEvent(int eventId, EventHandlerId handler) {
    auto it = m_EventHandlers.find(eventId);
    if (it == m_EventHandlers.end()) return;
    std::erase_if(it->second, [&](const auto& entry) { return entry.first == handler; });
    if (it->second.empty()) m_EventHandlers.erase(it);
  }

  template <class TState>
  void ChangeState(Fsm<T>& fsm) {
    fsm.template ChangeState<TState>();
  }

  // Calls the handlers under the id in subscription order. They run on a copy of the chain, so a
  // handler may unsubscribe, change state or destroy the machine.
  void OnEvent(Fsm<T>& fsm, void* sender, int eventId, const std::any& userData) {
    auto it = m_EventHandlers.find(eventId);
    if (it == m_EventHandlers.end()) return;
    auto chain = it->second;
    for (auto& entry : chain) entry.second(fsm, sender, userData);
  }

 private:
  std::map<int, std::vector<std::pair<EventHandlerId, EventHandler>>> m_EventHandlers;
  EventHandlerId nextHandlerId_ = 1;
};

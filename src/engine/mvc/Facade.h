#pragma once
// The one place notifications go through. Observers of a name are called in the order they
// registered; the list is copied before the calls, so an observer added meanwhile waits for the next
// notification and one removed meanwhile is not called any more. A notification sent from inside a
// handler is delivered completely before that handler continues. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"
#include "engine/mvc/SimpleCommand.h"

namespace engine::mvc {

class Facade {
 public:
  Facade() = default;
  virtual ~Facade() = default;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  void SendNotification(const std::string& name, Body body = {}, const std::string& type = {});
  void NotifyObservers(const Notification& notification);
  // Sees every notification before its observers do, whether or not anyone listens (the headless
  // runner records them). One monitor; setting another replaces it.
  void SetMonitor(std::function<void(const Notification&)> monitor) { monitor_ = std::move(monitor); }

  // Every notification of `name` runs Execute on a new C. Registering a name again replaces its class.
  template <class C>
  void RegisterCommand(const std::string& name) {
    static_assert(std::is_base_of_v<SimpleCommand, C>, "a command derives from SimpleCommand");
    RegisterCommandFactory(name, typeid(C), [] { return std::unique_ptr<SimpleCommand>(new C()); });
  }
  // Whether `name` runs the command class C.
  template <class C>
  bool HasCommand(const std::string& name) const {
    auto it = commands_.find(name);
    return it != commands_.end() && it->second.type == typeid(C);
  }

  // A name already taken keeps its proxy; the new one is dropped with a warning.
  bool RegisterProxy(std::unique_ptr<Proxy> proxy);
  Proxy* RetrieveProxy(const std::string& name) const;
  // The proxy of that name as a P, or nullptr (with a warning when it is of another class).
  template <class P>
  P* RetrieveProxy(const std::string& name) const {
    return Downcast<P>(RetrieveProxy(name), "Proxy", name);
  }
  std::unique_ptr<Proxy> RemoveProxy(const std::string& name);

  // Subscribes the mediator's interests, then calls its OnRegister. A name already taken keeps its
  // mediator; the new one is dropped with a warning.
  bool RegisterMediator(std::unique_ptr<Mediator> mediator);
  Mediator* RetrieveMediator(const std::string& name) const;
  template <class M>
  M* RetrieveMediator(const std::string& name) const {
    return Downcast<M>(RetrieveMediator(name), "Mediator", name);
  }
  // Unsubscribes it and calls its OnRemove. A delivery under way keeps it alive until it returns.
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name);

 private:
  struct Observer {
    std::function<void(const Notification&)> notify;
    const void* owner;
    bool active = true;
  };
  struct MediatorEntry {
    std::shared_ptr<Mediator> mediator;
    std::vector<std::string> interests;  // as listed at registration
  };
  struct CommandEntry {
    std::type_index type;
    std::function<std::unique_ptr<SimpleCommand>()> make;
  };

  void RegisterCommandFactory(const std::string& name, std::type_index type,
                              std::function<std::unique_ptr<SimpleCommand>()> make);
  void ExecuteCommand(const Notification& notification);
  void AddObserver(const std::string& name, std::function<void(const Notification&)> notify,
                   const void* owner);
  void RemoveObservers(const std::string& name, const void* owner);

  template <class T, class B>
  static T* Downcast(B* base, const char* what, const std::string& name) {
    if (!base) return nullptr;
    if (auto* t = dynamic_cast<T*>(base)) return t;
    log::Warn("{} {} is not of the class asked for", what, name);
    return nullptr;
  }

  std::unordered_map<std::string, std::vector<std::shared_ptr<Observer>>> observers_;
  std::unordered_map<std::string, CommandEntry> commands_;
  std::unordered_map<std::string, std::unique_ptr<Proxy>> proxies_;
  std::unordered_map<std::string, MediatorEntry> mediators_;
  std::function<void(const Notification&)> monitor_;
  // Never shrinks: nodes of an unordered set stay where they are, so notifications may point at them.
  std::unordered_set<std::string> sentNames_;
};

}  // namespace engine::mvc

#pragma once
// The one place notifications go through. Observers of a name are called in the order they
// registered; the list is copied before the calls, so an observer added meanwhile waits for the next
// notification and one removed meanwhile is not called any more. A notification sent from inside a
// handler is delivered completely before that handler continues. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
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

  // The name is read, not kept: a literal of any length is sent without building a string.
  void SendNotification(std::string_view name, Body body = {}, const std::string& type = {});
  void NotifyObservers(const Notification& notification);
  // Sees every notification before its observers do, whether or not anyone listens (the headless
  // runner records them). One monitor; setting another replaces it.
  void SetMonitor(std::function<void(const Notification&)> monitor) { monitor_ = std::move(monitor); }

  // Every notification of `name` runs Execute on a freshly constructed C, destroyed when Execute
  // returns. The C is built in a slot the name keeps for good, so a steady stream of notifications
  // allocates nothing; only a notification of the name sent while its command is still executing
  // (the command re-entering itself) gets a C of its own on the heap. Registering a name again
  // replaces its class.
  template <class C>
  void RegisterCommand(const std::string& name) {
    static_assert(std::is_base_of_v<SimpleCommand, C>, "a command derives from SimpleCommand");
    RegisterCommandRunner(name, typeid(C), std::make_shared<SlotRunner<C>>());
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
  // Runs one execution of a registered command class.
  class CommandRunner {
   public:
    virtual ~CommandRunner() = default;
    virtual void Run(Facade& facade, const Notification& notification) = 0;
  };
  template <class C>
  class SlotRunner final : public CommandRunner {
   public:
    SlotRunner() = default;
    SlotRunner(const SlotRunner&) = delete;
    SlotRunner& operator=(const SlotRunner&) = delete;
    void Run(Facade& facade, const Notification& notification) override {
      if (busy_) {
        auto own = std::make_unique<C>();
        Execute(facade, *own, notification);
        return;
      }
      C* command = ::new (static_cast<void*>(slot_)) C();
      busy_ = true;
      // Destroyed however Execute leaves, so the next execution starts from a fresh C.
      struct Done {
        SlotRunner* runner;
        C* command;
        ~Done() {
          command->~C();
          runner->busy_ = false;
        }
      } done{this, command};
      Execute(facade, *command, notification);
    }

   private:
    alignas(C) std::byte slot_[sizeof(C)];
    bool busy_ = false;
  };
  struct CommandEntry {
    std::type_index type;
    // Shared with an execution under way, so registering the name again meanwhile cannot free the
    // slot under the running command.
    std::shared_ptr<CommandRunner> runner;
  };
  // Names looked up by any string view, without building a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

  static void Execute(Facade& facade, SimpleCommand& command, const Notification& notification) {
    command.facade_ = &facade;
    command.Execute(notification);
  }
  void RegisterCommandRunner(const std::string& name, std::type_index type,
                             std::shared_ptr<CommandRunner> runner);
  // The facade's lasting copy of a name (see sentNames_), made the first time the name is seen.
  const std::string& LastingName(std::string_view name);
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

  ByName<std::vector<std::shared_ptr<Observer>>> observers_;
  ByName<CommandEntry> commands_;
  std::unordered_map<std::string, std::unique_ptr<Proxy>> proxies_;
  std::unordered_map<std::string, MediatorEntry> mediators_;
  std::function<void(const Notification&)> monitor_;
  // Never shrinks: nodes of an unordered set stay where they are, so notifications may point at them.
  // A name gets its copy when it is first observed or first sent, whichever comes first, so sending a
  // name someone listens to never copies it.
  std::unordered_set<std::string, NameHash, std::equal_to<>> sentNames_;
};

}  // namespace engine::mvc

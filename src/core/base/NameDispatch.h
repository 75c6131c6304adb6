#pragma once
// A notification name to handler table, for a command or a mediator that acts on several names.
//
// A command is made anew for every notification, so its table is built once per command type (a
// function-local static) and each handler gets the command it runs for: NameDispatch<GameCommand>
// takes handlers of (GameCommand&, const Notification&), or member functions with or without the
// notification (their result is dropped). NameDispatch<> takes handlers of the notification alone,
// for a table whose handlers already know their owner (a mediator's lambdas capture it).
//
// A name without a handler means the registrations and the table disagree: it is logged once per
// name with the owner's name, never on every send, and ignored.
#include <concepts>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/mvc/Notification.h"

template <class... Self>
class NameDispatch {
  static_assert(sizeof...(Self) <= 1, "a handler runs for one owner or none");

 public:
  using Notification = engine::mvc::Notification;

  class Handler {
   public:
    Handler() = default;
    template <class F>
    requires(!std::same_as<F, Handler> && std::invocable<F&, Self&..., const Notification&>) Handler(F f)
        : fn_([f = std::move(f)](Self&... self, const Notification& n) mutable {
            std::invoke(f, self..., n);
          }) {}
    template <class F>
    requires(sizeof...(Self) == 1 && !std::same_as<F, Handler> && std::invocable<F&, Self&...> &&
             !std::invocable<F&, Self&..., const Notification&>) Handler(F f)
        : fn_([f = std::move(f)](Self&... self, const Notification&) mutable { std::invoke(f, self...); }) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Self&... self, const Notification& n) const { fn_(self..., n); }

   private:
    std::function<void(Self&..., const Notification&)> fn_;
  };
  using Table = std::map<std::string, Handler>;

  NameDispatch(std::string owner, Table table) : owner_(std::move(owner)), table_(std::move(table)) {}

  // Runs the handler of the notification's name; false when it has none.
  bool Dispatch(Self&... self, const Notification& n) const {
    auto it = table_.find(n.name());
    if (it == table_.end() || !it->second) {
      WarnOnce(n.name());
      return false;
    }
    it->second(self..., n);
    return true;
  }

  bool Has(const std::string& name) const {
    auto it = table_.find(name);
    return it != table_.end() && it->second;
  }
  // Every name with a handler, in name order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : table_)
      if (handler) names.push_back(name);
    return names;
  }
  const std::string& owner() const { return owner_; }

 private:
  // One table serves every command of its type, wherever it is sent from; the lock is taken only on
  // the path of a name without a handler.
  void WarnOnce(const std::string& name) const {
    {
      std::lock_guard lock(mutex_);
      if (!warned_.insert(name).second) return;
    }
    engine::log::Warn("{} has no case for {}", owner_, name);
  }

  std::string owner_;
  Table table_;
  mutable std::mutex mutex_;
  mutable std::set<std::string> warned_;
};

#pragma once
// A mediator serves one view: it names the notifications it wants, and the facade hands it each of
// them while it is registered. ViewMediator<V> adds the view it serves.
#include <string>
#include <utility>
#include <vector>

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class Mediator : public Notifier {
 public:
  explicit Mediator(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Read once, when the mediator is registered.
  virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
  virtual void HandleNotification(const Notification& notification) {}
  // Called once registered (its interests already subscribed), and once removed.
  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  std::string name_;
};

// The view is not owned: a view removes its mediator before it goes away.
template <class View>
class ViewMediator : public Mediator {
 public:
  ViewMediator(std::string name, View* view) : Mediator(std::move(name)), view_(view) {}
  View* view() const { return view_; }

 private:
  View* view_;
};

}  // namespace engine::mvc

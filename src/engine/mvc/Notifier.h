#pragma once
// Base of commands, proxies and mediators: they reach the facade that created or registered them and
// send through it.
#include <string>
#include <string_view>

#include "engine/mvc/Body.h"

namespace engine::mvc {

class Facade;

class Notifier {
 public:
  virtual ~Notifier() = default;

  // The facade this object belongs to; nullptr before registration (and after removal).
  Facade* facade() const { return facade_; }

  // Sends through the facade; outside one the notification is dropped with a warning.
  void SendNotification(std::string_view name, Body body = {}, const std::string& type = {}) const;

 private:
  friend class Facade;
  Facade* facade_ = nullptr;
};

}  // namespace engine::mvc

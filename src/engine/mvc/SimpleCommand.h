#pragma once
// A command: the facade makes a new one for every notification of the names it is registered for and
// calls Execute once, so a command keeps nothing from one notification to the next.
#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class SimpleCommand : public Notifier {
 public:
  virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine::mvc

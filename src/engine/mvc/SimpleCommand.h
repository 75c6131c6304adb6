#pragma once
// A command: the facade constructs a fresh one for every notification of the names it is registered
// for, calls Execute once and destroys it, so a command keeps nothing from one notification to the
// next (the facade reuses the memory, not the object).
#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class SimpleCommand : public Notifier {
 public:
  virtual void Execute(const Notification& notification) = 0;
};

}  // namespace engine::mvc

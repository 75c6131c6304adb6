#pragma once
// What the manager needs of a state machine without knowing its owner's type.
#include <cstddef>
#include <string>
#include <typeindex>

class FsmBase {
 public:
  virtual ~FsmBase() = default;

  virtual std::type_index ownerType() const = 0;
  virtual std::size_t fsmStateCount() const = 0;
  virtual bool isRunning() const = 0;
  virtual bool isDestroyed() const = 0;
  // Empty when no state is current.
  virtual std::string currentStateName() const = 0;
  virtual float currentStateTime() const = 0;

  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

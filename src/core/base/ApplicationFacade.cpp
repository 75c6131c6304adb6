/*
 * Builds the game's single facade on first use and runs the stored registrations on it before
 * other threads can see it. Instance reads an atomic pointer without locking once the facade
 * exists; building, resetting and changing the registrations share one mutex.
 */
#include "core/base/ApplicationFacade.h"

#include <memory>
#include <stdexcept>
#include <utility>

std::atomic<ApplicationFacade*> ApplicationFacade::instance_{nullptr};
// Recursive so that a nested Instance call on the building thread reaches the building_ check and
// throws, instead of deadlocking on its own lock.
std::recursive_mutex ApplicationFacade::mutex_;
bool ApplicationFacade::building_ = false;

// A function-local static is made on first call, so registrations can be set even during static
// initialisation.
ApplicationFacade::Registrations& ApplicationFacade::registrations() {
  static Registrations registrations;
  return registrations;
}

ApplicationFacade& ApplicationFacade::Instance() {
  if (ApplicationFacade* f = instance_.load(std::memory_order_acquire)) return *f;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  if (ApplicationFacade* f = instance_.load(std::memory_order_relaxed)) return *f;
  // Only the building thread can get here while building: something built with the facade asked for
  // it from its constructor. Building a second one would split the game in two.
  if (building_) throw std::logic_error("ApplicationFacade.Instance called while the facade is being built");
  // The destructor clears the flag even when construction or a registration throws, so a later
  // call can try again.
  struct Building {
    Building() { building_ = true; }
    ~Building() { building_ = false; }
  } building;
  auto* f = new ApplicationFacade();
  if (registrations()) registrations()(*f);
  // Published last: the release store pairs with the acquire load above, so a thread that sees the
  // pointer also sees the finished registrations.
  instance_.store(f, std::memory_order_release);
  return *f;
}

// References obtained earlier dangle after this. The registrations stay and are applied to the
// next facade.
void ApplicationFacade::ResetForTests() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  delete instance_.exchange(nullptr, std::memory_order_acq_rel);
}

void ApplicationFacade::SetRegistrations(Registrations registrations) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  ApplicationFacade::registrations() = std::move(registrations);
  ApplicationFacade* f = instance_.load(std::memory_order_relaxed);
  // A facade that already exists gets the new registrations at once, on top of what it has;
  // otherwise they wait for Instance.
  if (f && ApplicationFacade::registrations()) ApplicationFacade::registrations()(*f);
}

#pragma once
// The game's one facade: every subsystem sends and listens through it. Built on the first call of
// Instance() and kept to the end (never destroyed at exit, like the managers). It knows none of the
// game's commands or proxies: start-up installs them with SetRegistrations, and every facade built
// afterwards (a restart, a test's reset) gets them again before anyone can send through it.
#include <atomic>
#include <functional>
#include <mutex>

#include "engine/mvc/Facade.h"

class ApplicationFacade : public engine::mvc::Facade {
 public:
  // Safe to call from any thread: two first calls still make one facade.
  static ApplicationFacade& Instance();
  // Tests only: destroys the facade, so the next Instance() builds a fresh one.
  static void ResetForTests();
  // What a new facade registers before it is handed out; a facade built already gets it at once.
  // Kept across ResetForTests, as the code that registers outlives one facade.
  using Registrations = std::function<void(ApplicationFacade&)>;
  static void SetRegistrations(Registrations registrations);

 private:
  ApplicationFacade() = default;

  static std::atomic<ApplicationFacade*> instance_;
  static std::recursive_mutex mutex_;
  static bool building_;
  // A function-local static: start-up may install the registrations before this file's statics
  // are initialised.
  static Registrations& registrations();
};

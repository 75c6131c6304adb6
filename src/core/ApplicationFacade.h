#pragma once
// The game's one facade: every subsystem sends and listens through it. Built on the first call of
// Instance(), with the proxies and commands every part of the game relies on already registered, and
// kept to the end (never destroyed at exit, like the managers).
#include <atomic>
#include <mutex>

#include "engine/mvc/Facade.h"

class ApplicationFacade : public engine::mvc::Facade {
 public:
  // Safe to call from any thread: two first calls still make one facade.
  static ApplicationFacade& Instance();
  // Tests only: destroys the facade, so the next Instance() builds a fresh one.
  static void ResetForTests();

 private:
  ApplicationFacade();
  void InitializeModel();
  void InitializeController();

  static std::atomic<ApplicationFacade*> instance_;
  static std::recursive_mutex mutex_;
  static bool building_;
};

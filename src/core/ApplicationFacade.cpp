/*
 * Creates the single facade on demand and fills it with proxies and commands. Instance() tries a
 * lock-free read first and takes the mutex only when that finds no facade. The constructor
 * registers proxies before commands, and the pointer is stored only after it returns, so other
 * threads see either nothing or a fully registered facade.
 */
#include "core/ApplicationFacade.h"

#include <memory>
#include <stdexcept>

#include "core/GameCommand.h"
#include "core/LoginCommand.h"
#include "core/TimerCommand.h"
#include "economy/CoinCommand.h"
#include "economy/GoldLevelProxy.h"
#include "economy/LuckDrawProxy.h"
#include "economy/SceneProxy.h"
#include "services/VideoCommand.h"

std::atomic<ApplicationFacade*> ApplicationFacade::instance_{nullptr};
std::recursive_mutex ApplicationFacade::mutex_;
// A plain bool is enough, since it is touched only with mutex_ held.
bool ApplicationFacade::building_ = false;

ApplicationFacade& ApplicationFacade::Instance() {
  if (ApplicationFacade* f = instance_.load(std::memory_order_acquire)) return *f;
  // The mutex is recursive so that a nested call from the constructor reaches the building_ test
  // and throws; relocking a plain mutex could hang instead.
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Another thread may have finished building while this one waited.
  if (ApplicationFacade* f = instance_.load(std::memory_order_relaxed)) return *f;
  // Only the building thread can get here while building: something built with the facade asked for
  // it from its constructor. Building a second one would split the game in two.
  if (building_) throw std::logic_error("ApplicationFacade.Instance called while the facade is being built");
  // Clears the flag on scope exit, also when the constructor throws, so a later call can try
  // again.
  struct Building {
    Building() { building_ = true; }
    ~Building() { building_ = false; }
  } building;
  auto* f = new ApplicationFacade();
  instance_.store(f, std::memory_order_release);
  return *f;
}

void ApplicationFacade::ResetForTests() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // References obtained earlier dangle after this; with no facade built, it deletes null, which
  // does nothing.
  delete instance_.exchange(nullptr, std::memory_order_acq_rel);
}

ApplicationFacade::ApplicationFacade() {
  InitializeModel();
  InitializeController();
}

void ApplicationFacade::InitializeModel() {
  RegisterProxy(std::make_unique<LuckDrawProxy>());
  RegisterProxy(std::make_unique<SceneProxy>());
  RegisterProxy(std::make_unique<GoldLevelProxy>());
}

void ApplicationFacade::InitializeController() {
  for (const char* name : {"COIN_OFFLINE_ADD", "COIN_OFFLINE_ADD_ANIM", "GOLD_UPDATE", "GOLD_UPDATE_ANIM",
                           "DIAMOND_UPDATE", "DIAMOND_UPDATE_ANIM", "COIN_ADD_ANIM", "PLANE_GIFT_ADD",
                           "TEMP_GOLD_ADD", "TEMP_DIAMOND_ADD", "TEMP_PLANE_GIFT_ADD"})
    RegisterCommand<CoinCommand>(name);
  for (const char* name : {"TIMER_SPEED_UP", "TIMER_SPEED_UP_INT", "TIMER_EARNING_RATE_UP"})
    RegisterCommand<TimerCommand>(name);
  for (const char* name : {"GAME_START", "GAME_FAIL", "GAME_CONTINUE", "GAME_RESULT", "GAME_MAIN",
                           "GAME_BATTLEREADY", "GAME_SUCCESS", "GAME_PAUSE"})
    RegisterCommand<GameCommand>(name);
  for (const char* name : {"MAIN_LOGIN", "MAIN_LOGIN_Background", "PLANE_GIFT_AIRDROP_INIT"})
    RegisterCommand<LoginCommand>(name);
  RegisterCommand<VideoCommand>("Video_Close");
}

/*
 * Tells the facade which proxies hold the economy's data and which command class answers each
 * notification name. Installation only stores a callback; the proxies and commands are made when
 * the facade runs it, with the facade to fill as its argument.
 */
#include "startup/FacadeRegistrations.h"

#include <memory>

#include "core/base/ApplicationFacade.h"
#include "economy/CoinCommand.h"
#include "economy/GoldLevelProxy.h"
#include "economy/LuckDrawProxy.h"
#include "economy/SceneProxy.h"
#include "services/VideoCommand.h"
#include "startup/GameCommand.h"
#include "startup/LoginCommand.h"
#include "startup/TimerCommand.h"

namespace startup {
namespace {

// Each facade gets new proxy objects and owns them, so a pointer to a proxy must not be kept
// across a reset.
void RegisterModel(ApplicationFacade& f) {
  f.RegisterProxy(std::make_unique<LuckDrawProxy>());
  f.RegisterProxy(std::make_unique<SceneProxy>());
  f.RegisterProxy(std::make_unique<GoldLevelProxy>());
}

// One command class serves several names and tells them apart itself. The GameCommand names must
// match the table in GameCommand::Cases letter for letter.
void RegisterController(ApplicationFacade& f) {
  for (const char* name : {"COIN_OFFLINE_ADD", "COIN_OFFLINE_ADD_ANIM", "GOLD_UPDATE", "GOLD_UPDATE_ANIM",
                           "DIAMOND_UPDATE", "DIAMOND_UPDATE_ANIM", "COIN_ADD_ANIM", "PLANE_GIFT_ADD",
                           "TEMP_GOLD_ADD", "TEMP_DIAMOND_ADD", "TEMP_PLANE_GIFT_ADD"})
    f.RegisterCommand<CoinCommand>(name);
  for (const char* name : {"TIMER_SPEED_UP", "TIMER_SPEED_UP_INT", "TIMER_EARNING_RATE_UP"})
    f.RegisterCommand<TimerCommand>(name);
  for (const char* name : {"GAME_START", "GAME_FAIL", "GAME_CONTINUE", "GAME_RESULT", "GAME_MAIN",
                           "GAME_BATTLEREADY", "GAME_SUCCESS", "GAME_PAUSE"})
    f.RegisterCommand<GameCommand>(name);
  for (const char* name : {"MAIN_LOGIN", "MAIN_LOGIN_Background", "PLANE_GIFT_AIRDROP_INIT"})
    f.RegisterCommand<LoginCommand>(name);
  f.RegisterCommand<VideoCommand>("Video_Close");
}

}  // namespace

void InstallFacadeRegistrations() {
  // The flag is set before the callback is handed over, so a nested call returns at once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  ApplicationFacade::SetRegistrations([](ApplicationFacade& f) {
    RegisterModel(f);
    RegisterController(f);
  });
}

}  // namespace startup

/*
 * Connects the lower layers to the start-up code without making them include it. Commands and
 * proxies go in through a callback that the facade applies to itself, and the battle and data
 * classes receive small functions that look up what they need when called. Nothing is created from
 * the game itself here, so this can run before the scene exists.
 */
#include "startup/Registrations.h"

#include <memory>
#include <string>

#include "battle/cubes/BossCube.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CubeManager.h"
#include "battle/virus/VenomBoss.h"
#include "core/FsmManager.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "economy/CoinCommand.h"
#include "economy/DailyTaskHandle.h"
#include "economy/GoldLevelProxy.h"
#include "economy/LuckDrawProxy.h"
#include "economy/SceneProxy.h"
#include "screens/battle/PauseView.h"
#include "services/VideoCommand.h"
#include "startup/GameCommand.h"
#include "startup/GameManager.h"
#include "startup/LoginCommand.h"
#include "startup/SaveSteps.h"
#include "startup/TimerCommand.h"

namespace startup {
namespace {

void RegisterModel(ApplicationFacade& f) {
  f.RegisterProxy(std::make_unique<LuckDrawProxy>());
  f.RegisterProxy(std::make_unique<SceneProxy>());
  f.RegisterProxy(std::make_unique<GoldLevelProxy>());
}

// Each command answers the names of its own table, so a name cannot be registered without a handler.
template <class C>
void RegisterEveryName(ApplicationFacade& f) {
  // The names come from the same table the command dispatches on, so a new table entry is
  // registered without a change here.
  for (const std::string& name : C::Names()) f.RegisterCommand<C>(name);
}

void RegisterController(ApplicationFacade& f) {
  RegisterEveryName<CoinCommand>(f);
  RegisterEveryName<TimerCommand>(f);
  RegisterEveryName<GameCommand>(f);
  RegisterEveryName<LoginCommand>(f);
  f.RegisterCommand<VideoCommand>("Video_Close");
}

}  // namespace

void InstallFacadeRegistrations() {
  // The flag makes repeated calls harmless. It is never cleared, since the callback stays in place
  // for later facades.
  static bool installed = false;
  if (installed) return;
  installed = true;
  ApplicationFacade::SetRegistrations([](ApplicationFacade& f) {
    RegisterModel(f);
    RegisterController(f);
  });
}

void InstallRegistrations() {
  InstallFacadeRegistrations();
  InstallSaveSteps();
  // The managers are asked for at each call and not captured, because GameManager::Awake makes
  // them later and may replace them. Before that the pointer is null and the blast is skipped.
  GameDataHelper::SetSuperRushBlast([](int rings) {
    if (BulletManagerr* blasts = GameManager::bulletMgr()) blasts->PlayAreaBlast(1.07f, rings, 0.01f, {0, 0});
  });
  BossCube::SetFsmManagerSource([] { return GameManager::FsmMgr(); });
  // Each manager is checked on its own, so a missing one does not keep the other from being
  // paused.
  PauseViewMediator::SetBattleManagersPause([] {
    if (CubeManager* cubes = GameManager::cubeMgr()) cubes->Pause();
    if (FsmManager* fsm = GameManager::FsmMgr()) fsm->Pause();
  });
  VenomBoss::SetFsmSource([] { return GameManager::FsmMgr(); });
  GameGlobalData::SetUpgradeTaskHook(
      [] { DailyTaskHandle::Instance().AddProgress(DailyTaskType::UpGrade_5, 1); });
}

}  // namespace startup

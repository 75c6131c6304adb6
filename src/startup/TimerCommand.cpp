#include "startup/TimerCommand.h"

#include <vector>

#include "core/GameTimerHelper.h"
#include "core/GameTimers.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/NameDispatch.h"
#include "data/GameGlobalData.h"
#include "economy/GoldLevelProxy.h"
#include "economy/LuckDrawProxy.h"
#include "economy/merge/MergeSystem.h"
#include "engine/log/Log.h"

using G = GameGlobalData;

const NameDispatch<TimerCommand>& TimerCommand::Cases() {
  static const NameDispatch<TimerCommand> kCases("TimerCommand",
                                                 {{"TIMER_SPEED_UP", &TimerCommand::SpeedUp},
                                                  {"TIMER_SPEED_UP_INT", &TimerCommand::SpeedUpSecond},
                                                  // Registered, and deliberately without effect.
                                                  {"TIMER_EARNING_RATE_UP", [](TimerCommand&) {}}});
  return kCases;
}

std::vector<std::string> TimerCommand::Names() {
  return Cases().Names();
}

void TimerCommand::Execute(const engine::mvc::Notification& n) {
  Cases().Dispatch(*this, n);
}

void TimerCommand::SpeedUp(const engine::mvc::Notification& n) {
  const auto* args = n.As<std::vector<int>>();
  if (!args || args->size() < 2) {
    engine::log::Error("TIMER_SPEED_UP needs seconds and a multiplier; nothing was added");
    return;
  }
  // A speed-up that starts now gets a whole first second: the count-down begins with it.
  if (G::speedupTime <= 0) GameTimerHelper::Instance().Cancel(GameTimers::GAMETIMER_SPEED_UP);
  G::speedupTime += (*args)[0];
  // A speed-up bought while one runs only adds time; the running multiplier stays.
  if (G::speedUpRate == 1.0f) G::speedUpRate = static_cast<float>((*args)[1]);
  MergeSystem::Instance().SetEarningTime(G::speedUpRate);
  SendNotification("TOP_BANNER_UPDATE_SECOND_GOLD");
  SendNotification("TIMER_SPEED_UP_INT");
}

// The speed-up left counts down in game time only, on the per-second timer: this message reads it
// for the main screen and makes sure the count-down runs. It neither takes a second off nor restarts
// a running second, so sending it again changes no speed-up.
void TimerCommand::SpeedUpSecond() {
  if (G::speedupTime > 0) SendNotification("MAIN_VIEW_SET_SPEED_UP");
  auto& timers = GameTimerHelper::Instance();
  if (!timers.HasTimer(GameTimers::GAMETIMER_SPEED_UP))
    timers.Register(GameTimers::GAMETIMER_SPEED_UP, OnSecond);
  if (!timers.IsPlaying(GameTimers::GAMETIMER_SPEED_UP)) timers.Play(GameTimers::GAMETIMER_SPEED_UP, 1.0f);
  auto& facade = ApplicationFacade::Instance();
  if (auto* luck = facade.RetrieveProxy<LuckDrawProxy>("LuckDrawProxy")) luck->TimerPlay();
  if (auto* gold = facade.RetrieveProxy<GoldLevelProxy>("GoldLevelProxy")) gold->TimerPlay();
}

void TimerCommand::OnSecond(float elapsed) {
  if (elapsed < 1.0f) return;
  // The count-down also runs once when no speed-up is left (it ends itself); never below nothing, so
  // the next bought speed-up gets all its seconds.
  G::speedupTime = G::speedupTime > 1 ? G::speedupTime - 1 : 0;
  if (G::speedupTime <= 0) {
    G::speedUpRate = 1;
    MergeSystem::Instance().SetEarningTime(1);
    GameTimerHelper::Instance().Cancel(GameTimers::GAMETIMER_SPEED_UP);
    // The banner showed the doubled gold a second; it shows the plain one again.
    ApplicationFacade::Instance().SendNotification("TOP_BANNER_UPDATE_SECOND_GOLD");
  }
  ApplicationFacade::Instance().SendNotification("MAIN_VIEW_SET_SPEED_UP");
}

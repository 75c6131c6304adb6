#include "app/GameHost.h"

#include "app/NotificationLog.h"
#include "battle/common/BattleTypes.h"
#include "core/LanguageConfig.h"
#include "core/audio/VibrateUtil.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Condition.h"
#include "core/base/Singleton.h"
#include "core/widgets/WidgetTypes.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "engine/anim/AnimTypes.h"
#include "engine/device/DesktopBridge.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"
#include "screens/idle/IdleScreenTypes.h"
#include "startup/GameManager.h"
#include "startup/GameScenes.h"
#include "startup/Registrations.h"

namespace app {

GameHost::GameHost(HostConfig cfg) : cfg_(cfg), clockAtQuit_(cfg.startTime) {}

GameHost::~GameHost() {
  if (rt_) Quit();
}

void GameHost::Start() {
  // A broken table stops the start here, before a frame runs, naming the table, the row and the field.
  if (cfg_.game) GameGlobalData::LoadTables();
  startup::InstallRegistrations();
  rt_ = std::make_unique<engine::Runtime>();
  auto clock = std::make_unique<engine::ManualClock>(clockAtQuit_, cfg_.utcOffset.value_or(0),
                                                     cfg_.clockFollowsFrames);
  if (!cfg_.utcOffset) clock->UseSystemZone();
  clock_ = clock.get();
  rt_->SetClock(std::move(clock));
  rt_->SetRandom(std::make_unique<engine::Random>(cfg_.seed));
  engine::RegisterUiTypes();
  engine::RegisterAnimTypes();
  engine::RegisterSpriteTypes();
  engine::RegisterPhysicsTypes();
  RegisterWidgetTypes();
  RegisterIdleScreenTypes();
  RegisterBattleTypes();
  rt_->Get<engine::EventSystem>();
  if (onStart_) onStart_(*rt_);
  if (cfg_.logNotifications) {
    auto& log = rt_->Get<NotificationLog>();
    ApplicationFacade::Instance().SetMonitor(
        [&log](const engine::mvc::Notification& n) { log.Add(n.name()); });
  }
  if (cfg_.game) GameScenes::Start(*rt_);
}

void GameHost::Quit() {
  if (!rt_) return;
  rt_->ApplicationQuit();
  clockAtQuit_ = clock_->Now();
  rt_.reset();
  // A new start is a new process: nothing the game made or registered survives it.
  GameManager::ResetForTests();
  SingletonRegistry::ResetAll();
  ApplicationFacade::ResetForTests();
  GameGlobalData::ResetForTests();
  TestData::ResetForTests();
  LanguageConfig::ResetForTests();
  VibrateUtil::ResetForTests();
  Condition::planeInitPos = {};
  clock_ = nullptr;
}

bool GameHost::closeRequested() {
  // Looked up, not made: the bridge comes with the game's start-up, and a run without it was never
  // asked to close.
  auto* bridge = rt_ ? rt_->Find<engine::device::DesktopBridge>() : nullptr;
  return bridge && bridge->closeRequested();
}

void GameHost::Restart() {
  Quit();
  Start();
}

void GameHost::Frames(long long n) {
  for (long long i = 0; i < n && !closeRequested(); ++i) rt_->Step(kFrame);
}

void GameHost::Background(double seconds) {
  // The order a phone reports: focus goes, the app pauses; on return it resumes, then regains focus.
  rt_->ApplicationFocus(false);
  rt_->ApplicationPause(true);
  clock_->Advance(seconds);
  rt_->ApplicationPause(false);
  rt_->ApplicationFocus(true);
  rt_->Step(kFrame);
}

}  // namespace app

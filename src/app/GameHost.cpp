#include "app/GameHost.h"

#include "core/ApplicationFacade.h"
#include "engine/anim/AnimTypes.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"
#include "core/GameTimerHelper.h"
#include "core/pool/BehviourObjectPoolMgr.h"
#include "economy/PlaneUpManager.h"
#include "economy/float/FloatItemMgr.h"
#include "economy/merge/MergeSystem.h"

namespace app {

GameHost::GameHost(HostConfig cfg) : cfg_(cfg), clockAtQuit_(cfg.startTime) {}

GameHost::~GameHost() {
  if (rt_) Quit();
}

void GameHost::Start() {
  rt_ = std::make_unique<engine::Runtime>();
  auto clock = std::make_unique<engine::ManualClock>(clockAtQuit_, cfg_.utcOffset, cfg_.clockFollowsFrames);
  clock_ = clock.get();
  rt_->SetClock(std::move(clock));
  rt_->SetRandom(std::make_unique<engine::Random>(cfg_.seed));
  engine::RegisterUiTypes();
  engine::RegisterAnimTypes();
  engine::RegisterSpriteTypes();
  rt_->Get<engine::EventSystem>();
  if (onStart_) onStart_(*rt_);
}

void GameHost::Quit() {
  if (!rt_) return;
  rt_->ApplicationQuit();
  clockAtQuit_ = clock_->Now();
  rt_.reset();
  // A new start is a new process: nothing the game registered survives it.
  ApplicationFacade::ResetForTests();
  GameTimerHelper::ResetForTests();
  MergeSystem::ResetForTests();
  FloatItemMgr::ResetForTests();
  BehviourObjectPoolMgr::ResetForTests();
  PlaneUpManager::ResetForTests();
  clock_ = nullptr;
}

void GameHost::Restart() {
  Quit();
  Start();
}

void GameHost::Frames(long long n) {
  for (long long i = 0; i < n; ++i) rt_->Step(kFrame);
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

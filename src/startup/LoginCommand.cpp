/*
 * Answers three notifications through one table that pairs each name with its handler. Names()
 * gives the table's names to the facade registration and Execute looks up the handler in the same
 * table, so the two cannot drift apart. Login passes the airdrop gifts on by notification, so that
 * step can also be requested on its own.
 */
#include "startup/LoginCommand.h"

#include "core/base/ApplicationFacade.h"
#include "core/base/NameDispatch.h"
#include "data/GameGlobalData.h"
#include "economy/AirdropManager.h"
#include "economy/DailyTaskHandle.h"
#include "economy/EarningBuffManager.h"
#include "economy/GoldLevelProxy.h"
#include "economy/PlaneUpManager.h"
#include "economy/TimeRefreshTask.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "engine/log/Log.h"

const NameDispatch<LoginCommand>& LoginCommand::Cases() {
  // A function-local static, built once on first use and shared by all the short-lived command
  // objects.
  static const NameDispatch<LoginCommand> kCases(
      "LoginCommand", {{"MAIN_LOGIN", &LoginCommand::Login},
                       {"PLANE_GIFT_AIRDROP_INIT", &LoginCommand::AirdropGifts},
                       {"MAIN_LOGIN_Background", &LoginCommand::BackFromBackground}});
  return kCases;
}

std::vector<std::string> LoginCommand::Names() {
  return Cases().Names();
}

void LoginCommand::Execute(const engine::mvc::Notification& n) {
  Cases().Dispatch(*this, n);
}

void LoginCommand::Login() {
  Tindrel::TimeRefreshTask::Instance().DoRefresh();
  Tindrel::AirdropManager::Instance().InitAirdrop();
  SendNotification("PLANE_GIFT_AIRDROP_INIT");
  PlaneUpManager::Instance().InitTimes();
  EarningBuffManager::Instance().RestartTimer();
  auto& tasks = DailyTaskHandle::Instance();
  // The tasks are initialised before the login is counted, so the progress lands on tasks that are
  // already set up.
  tasks.Init();
  tasks.AddProgress(DailyTaskType::DailyLogin, 1);
}

void LoginCommand::AirdropGifts() {
  auto count = GameGlobalData::planeAirdropGift.size();
  // Checked before the helper, so that having no gifts is a quiet return and not an error in the
  // log.
  if (count < 1) return;
  auto* gifts = MergeSystem::Instance().giftMgr();
  PlaneMGiftHelper* helper = gifts ? gifts->giftHelper() : nullptr;
  if (!helper) {
    engine::log::Error(
        "PLANE_GIFT_AIRDROP_INIT before the board's gifts were set up; the airdrop gifts wait");
    return;
  }
  // Adds one airdrop entry for each saved gift: three gifts make three calls. The saved list
  // itself is left unchanged.
  for (std::size_t i = 0; i < count; ++i) helper->AddCache(PlaneMGiftHelper::CacheWeight::Airdrop);
}

void LoginCommand::BackFromBackground() {
  engine::log::Info("Background===================00");
  if (auto* proxy = ApplicationFacade::Instance().RetrieveProxy<GoldLevelProxy>("GoldLevelProxy")) {
    proxy->ResetTimer();
    proxy->TimerPlay();
  }
  SendNotification("MAIN_VIEW_GOLD_LEVEL_STATE");
}

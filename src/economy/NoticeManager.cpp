/*
 * Reads the game state on a looping one-second timer, keeps each answer in an array indexed by
 * notice type and broadcasts a message for every type on each pass, changed or not. IsShow answers
 * false until Init has run. A flag lowered by ResetShow lasts only until the next CheckShowNotice
 * computes it again.
 */
#include "economy/NoticeManager.h"

#include <string>

#include "core/base/Notify.h"
#include "data/GameGlobalData.h"
#include "economy/SignInManager.h"
#include "engine/Runtime.h"

using G = GameGlobalData;

void NoticeManager::Init() {
  _init = true;
  // A repeated Init keeps the running timer; a second one would double the checks and the count in
  // times.
  if (_timer) return;
  engine::TimerOptions options;
  options.isLooped = true;
  _timer = engine::Runtime::Current().timers().Register(
      1.0f,
      [this] {
        CheckAndShow();
        ++times;
      },
      options);
}

bool NoticeManager::IsGoldLvUp() {
  if (G::WeaponID < 0 || !G::GetCurPower()) return false;
  int level = G::GetWeaponPowerLevel(G::WeaponID);
  const auto& rows = G::WeaponLevelConfig();
  // The power level indexes the rows directly, so a level equal to the row count has no next cost
  // and reads as not affordable.
  if (level < 0 || level >= static_cast<int>(rows.size())) return false;
  return G::gold >= G::GetWeaponFireCostTxt(G::WeaponID, rows[static_cast<std::size_t>(level)]);
}

void NoticeManager::CheckShowNotice() {
  _dic[static_cast<int>(NoticeType::SignIn)] = !Tindrel::SignInManager::Instance().IsSignIn();
  _dic[static_cast<int>(NoticeType::LuckDraw)] = G::luckDrawFreeCount > 0;
  _dic[static_cast<int>(NoticeType::NewWeapon)] = G::IsDiamondLvUp() || IsGoldLvUp();
  _dic[static_cast<int>(NoticeType::DailyTask)] = G::FinishTaskTips;
  _dic[static_cast<int>(NoticeType::Map)] = G::HasReward();
}

void NoticeManager::CheckAndShow() {
  // Kept, so that a check allocates no name.
  static const std::string kShow = "NOTICE_SHOW", kClose = "NOTICE_SHOW_CLOSE";
  CheckShowNotice();
  for (int i = 0; i < kCount; ++i) notify::Send(_dic[i] ? kShow : kClose, static_cast<NoticeType>(i));
}

bool NoticeManager::IsShow(NoticeType type) const {
  int i = static_cast<int>(type);
  return _init && i >= 0 && i < kCount && _dic[i];
}

void NoticeManager::ResetShow(NoticeType type) {
  int i = static_cast<int>(type);
  if (i >= 0 && i < kCount) _dic[i] = false;
}

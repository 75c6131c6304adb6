#include "economy/SignInManager.h"

#include "core/base/InvariantText.h"
#include "core/base/MergeUtils.h"
#include "core/base/Notify.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/CoinAnimArg.h"
#include "economy/DailyClock.h"
#include "services/analytics/AnalyzeManager.h"

namespace Tindrel {

namespace {
GamePrefs& Prefs() {
  return GamePrefsHelper::Instance().prefs;
}
}  // namespace

void SignInManager::Init() {
  signinDays = Prefs().GetIntInRange(kDaysKey, 0, 0, 7);
  signinTime = Prefs().GetDoubleText(kTimeKey, 0, 0);
}

void SignInManager::Save() const {
  Prefs().SetInt(kDaysKey, signinDays);
  Prefs().SetString(kTimeKey, RoundTripText(signinTime));
}

bool SignInManager::IsSignIn() const {
  if (signinTime == 0) return false;
  double server = GameGlobalData::serverTime;
  if (server > 0) return signinTime > server || daily_clock::SameLocalDay(signinTime, server);
  return daily_clock::SameLocalDay(signinTime, MergeUtils::GetCurrentTimeStamp());
}

int SignInManager::GetSignInDays() {
  if (signinDays == 7) {
    signinDays = 0;
    Save();
  }
  return signinDays;
}

int SignInManager::Signin(int doubleTimes) {
  if (IsSignIn()) return -1;
  int d = signinDays >= 7 ? 0 : signinDays;
  int reward = diamonds[static_cast<std::size_t>(d)];
  signinDays = d + 1;
  signinTime = MergeUtils::GetCurrentTimeStamp();
  notify::Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{static_cast<double>(reward) * doubleTimes, {0, 0}});
  // The claimed day and its diamonds land in one save: a process ended between two saves would
  // otherwise keep the day without the diamonds.
  GameDataManager::Instance().SaveData();
  // The one report of the claim; the screen reports nothing of its own.
  if (doubleTimes == 1)
    AnalyzeManager::Instance().SignIn(d + 1);
  else
    AnalyzeManager::Instance().SignInVedio(d + 1);
  return d + 1;
}

}  // namespace Tindrel

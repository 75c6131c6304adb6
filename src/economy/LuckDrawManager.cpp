/*
 * Gates the luck wheel's button by level and by the proxy's prizes, and keeps the free-spin flag
 * in the preferences.
 */
#include "economy/LuckDrawManager.h"

#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/LuckDrawProxy.h"

void LuckDrawManager::Init() {
  isFree = GamePrefsHelper::Instance().prefs.GetIntInRange(kFreeKey, 1, 0, 1);
}

void LuckDrawManager::Save() const {
  GamePrefsHelper::Instance().prefs.SetInt(kFreeKey, isFree);
}

void LuckDrawManager::SetNotFree() {
  // Saved at once, so a restart does not offer the free spin again.
  isFree = 0;
  Save();
}

bool LuckDrawManager::CanShowBtn() const {
  if (openLv >= GameGlobalData::actualVenomLevelID()) return false;
  // A table with nothing to win keeps the wheel closed.
  auto* proxy = ApplicationFacade::Instance().RetrieveProxy<LuckDrawProxy>("LuckDrawProxy");
  // An unregistered proxy hides the button too.
  return proxy && proxy->HasPrizes();
}

/*
 * Answers a shortage of gold with either the exchange popup, opened by its registered name, or a
 * plain tip.
 */
#include "economy/GoldExchangeManager.h"

#include "core/LanguageConfig.h"
#include "core/base/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "economy/EconomyScreens.h"

void GoldExchangeManager::CheckAndShow() {
  // The comparison is strict: level 20 still gets the tip, level 21 the popup.
  if (GameGlobalData::actualVenomLevelID() > opneLv)
    UIViewManager::Instance().ShowViewByName(economy_screens::kGoldExchange, "Gold_Exchange_VIEW_INIT");
  else
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW", LanguageConfig::common_notEnoughgold);
}

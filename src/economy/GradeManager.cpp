/*
 * Opens the rating dialog at two moments: after a win and after a special level. Init loads the
 * two first-time flags from the preferences and Save writes them back, while winLv lives in memory
 * only.
 */
#include "economy/GradeManager.h"

#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/EconomyScreens.h"

namespace Tindrel {

using G = GameGlobalData;

void GradeManager::Init() {
  auto& prefs = GamePrefsHelper::Instance().prefs;
  isFirstFinishGoldLv = prefs.GetIntInRange(kGoldKey, 1, 0, 1);
  isFirstFinishEndlessLv = prefs.GetIntInRange(kEndlessKey, 1, 0, 1);
}

void GradeManager::Save() const {
  auto& prefs = GamePrefsHelper::Instance().prefs;
  prefs.SetInt(kGoldKey, isFirstFinishGoldLv);
  prefs.SetInt(kEndlessKey, isFirstFinishEndlessLv);
}

void GradeManager::Open() {
  UIViewManager::Instance().ShowViewByName(economy_screens::kGrade, "GRADE_VIEW_INIT");
}

void GradeManager::GradeShowWin() {
  // winLv is used up below whether or not the dialog opened, so each win is checked once.
  if (!winLv) return;
  if (G::actualVenomLevelID() == kWinLevel && !G::gradeGP && !G::GARDE_URL.empty()) Open();
  winLv = false;
}

void GradeManager::GradeShowLevelType() {
  if (G::gradeGP) return;
  int* first = G::gameType == LevelType::Gold      ? &isFirstFinishGoldLv
               : G::gameType == LevelType::Endless ? &isFirstFinishEndlessLv
                                                   : nullptr;
  // Other level types leave first null and touch neither flag.
  if (!first || *first != 1) return;
  // Without a store page the dialog stays closed, yet the first time still counts as used.
  if (!G::GARDE_URL.empty()) Open();
  *first = 0;
}

}  // namespace Tindrel

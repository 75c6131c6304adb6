/*
 * Counts videos towards the next VIP level and, when the level is reached, sends its diamonds,
 * adds its earning boost and prepares a reward tip. Rows are found by level through FindLv.
 * IsMaxLv is asked before the row of lv + 1 is read, since GetJsonByLv would answer a missing
 * level with the first row.
 */
#include "economy/VipManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "economy/EarningBuffManager.h"
#include "economy/EconomyScreens.h"
#include "engine/text/TextFormat.h"

using G = GameGlobalData;

namespace {
GamePrefs& Prefs() {
  return GamePrefsHelper::Instance().prefs;
}
// Null marks a level without a row, which IsMaxLv needs to recognise the top; GetJsonByLv hides
// that case.
const VipStruct* FindLv(int level) {
  for (const VipStruct& row : G::VipJson())
    if (row.level == level) return &row;
  return nullptr;
}
}  // namespace

void VipManager::Init() {
  progress = Prefs().GetIntInRange(kProgressKey, 0, 0, 1'000'000);
  lv = Prefs().GetIntInRange(kLvKey, 0, 0, 1'000'000);
}

void VipManager::Save() const {
  Prefs().SetInt(kProgressKey, progress);
  Prefs().SetInt(kLvKey, lv);
}

const VipStruct& VipManager::GetJsonByLv(int level) {
  const VipStruct* row = FindLv(level);
  // The fallback needs a Vip table with at least one row.
  return row ? *row : G::VipJson().front();
}

bool VipManager::IsMaxLv() const {
  return FindLv(lv + 1) == nullptr;
}

void VipManager::AddProgress() {
  if (IsMaxLv()) return;
  ++progress;
  const VipStruct& next = GetJsonByLv(lv + 1);
  if (progress < next.video) {
    Prefs().SetInt(kProgressKey, progress);
    return;
  }
  // Progress starts again from 0 at each level, so next.video counts the videos of that step
  // alone, not a running total.
  progress = 0;
  Prefs().SetInt(kProgressKey, progress);
  ++lv;
  Prefs().SetInt(kLvKey, lv);
  notify::Send("DIAMOND_UPDATE", static_cast<float>(next.diamond));
  if (next.earing >= 1) {
    // lv is already raised here, so lv - 1 is the level just left. Only the difference is added as
    // a permanent buff: going from 10 to 25 adds 0.15.
    const VipStruct& left = GetJsonByLv(lv - 1);
    EarningBuffManager::Instance().AddListAndStartBuff((next.earing - left.earing) / 100.0,
                                                       EarningBuffManager::kPermanentSeconds);
  }
  std::vector<std::string> tip{"1", std::to_string(next.diamond),
                               engine::Format(LanguageConfig::vip_upgrade, lv)};
  // During a run the tip is stored in rewardTips and no popup is opened.
  if (G::inGame)
    G::rewardTips = std::move(tip);
  else
    UIViewManager::Instance().ShowViewByName(economy_screens::kRewardTip, "REWARD_TIP_VIEW_INIT",
                                             std::move(tip));
}

float VipManager::GetEarningBuff() const {
  return static_cast<float>(GetJsonByLv(lv).earing);
}

int VipManager::GetOfflineBuff() const {
  return GetJsonByLv(lv).offline * 60;
}

float VipManager::BarWidth() const {
  if (IsMaxLv()) return kBarWidth;
  int need = GetJsonByLv(lv + 1).video;
  // A level that asks for no videos shows a full bar, which also keeps zero out of the division.
  if (need <= 0) return kBarWidth;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(need), 0.0f, 1.0f) * kBarWidth;
}

/*
 * Loads and saves the game state by walking one ordered list of steps. Rebuild fills the list with
 * the built-in steps, then lets the registrations place theirs through InsertStep. InitData runs
 * the loaders, which copy from the preference store into the fields of GameGlobalData; SaveData
 * runs the savers the other way inside one transaction and hands the outcome to Report. InitData
 * has to come before the first SaveData, or in-memory defaults would replace the saved values.
 */
#include "data/GameDataManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/Notify.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"

using G = GameGlobalData;

namespace {

void LoadMirror();
void SaveMirror();

// The getters only read the store, so their results are assigned here, while SetFirstExit and
// InitWeaponLevel fill their fields themselves.
void LoadRunState() {
  G::WeaponID = G::GetCurWeaponID();
  G::TaskTime = G::GetTaskTime();
  G::TaskRefresh = G::GetTaskRefresh();
  G::TenMinutesEaring = G::GetTodayEaring();
  G::SetFirstExit();
  G::InitWeaponLevel();
  G::FirstUseMax = G::GetTryOut(TryOutType::WeaponMax);
  G::FirstUseWingman = G::GetTryOut(TryOutType::WingMan);
  // The weapon try-out compares against the weapon the run started with.
  G::PreWeaponID = G::WeaponID;
}

// Task time and refresh are absent because SetTaskTime and SetTaskRefresh write to the store at
// once.
void SaveRunState() {
  G::SetCurWeaponID(G::WeaponID, 1);
  G::SaveWeaponRangePowerLeve();
  // A try-out loaded as unused holds 0, which casts to None and writes 0 under the key "None"; a
  // used WeaponMax holds 1 and writes 1 under its own key.
  G::SetTryOut(static_cast<TryOutType>(G::FirstUseMax));
  G::SetTryOut(static_cast<TryOutType>(G::FirstUseWingman));
}

}  // namespace

// A function-local static outlives any single manager, so one made after a reset finds the same
// registrations.
GameDataManager::Registrations& GameDataManager::registrations() {
  static Registrations registrations;
  return registrations;
}

GameDataManager::GameDataManager() {
  Rebuild();
}

void GameDataManager::SetRegistrations(Registrations registrations) {
  // The parameter hides the static method of the same name, hence the qualified call.
  GameDataManager::registrations() = std::move(registrations);
  // Without a manager there is nothing to rebuild yet; its constructor will apply the
  // registrations.
  if (HasInstance()) Instance().Rebuild();
}

// Assigning the whole list drops the steps placed earlier, so a repeated call does not insert them
// twice.
void GameDataManager::Rebuild() {
  steps_ = {{std::string(kMirror), LoadMirror, SaveMirror},
            {std::string(kRunState), LoadRunState, SaveRunState},
            {std::string(kMap), G::GetMapAttribute, G::SetMapAttribute}};
  // This can run inside the constructor, so the registrations work on the manager they are handed,
  // not on Instance().
  if (registrations()) registrations()(*this);
}

// Of two steps placed after the same name, the later call ends up nearer to it: A and then B after
// "mirror" gives mirror, B, A, run state.
void GameDataManager::InsertStep(std::string_view after, Step step) {
  auto at = steps_.begin();
  if (!after.empty()) {
    at = std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.name == after; });
    if (at == steps_.end())
      throw std::logic_error("the save step \"" + step.name + "\" is placed after \"" + std::string(after) +
                             "\", which is not in the order");
    ++at;
  }
  steps_.insert(at, std::move(step));
}

std::vector<std::string> GameDataManager::StepNames() const {
  std::vector<std::string> names;
  for (const Step& s : steps_) names.push_back(s.name);
  return names;
}

void GameDataManager::InitData() {
  for (const Step& s : steps_)
    if (s.load) s.load();
}

void GameDataManager::SaveData() {
  std::string why;
  try {
    auto transaction = engine::Runtime::Current().Get<engine::PreferenceStore>().Begin();
    // Compared with the count after the savers, so that refusals from before this save do not fail
    // it.
    int failedBefore = GamePrefsHelper::Instance().prefs.failedWrites();
    for (const Step& s : steps_)
      if (s.save) s.save();
    // A save with a refused write would not be whole: roll it all back and keep the previous one.
    if (GamePrefsHelper::Instance().prefs.failedWrites() != failedBefore)
      why = "the store refused a write";
    else if (!transaction.Commit())
      why = "the store refused the commit";
  } catch (const engine::StoreError& e) {
    why = e.what();
  }
  // The transaction's scope has ended here, after a commit, a refusal or a StoreError alike. Other
  // exceptions pass to the caller without a report.
  Report(why.empty(), why);
}

// A full disk or a read-only store fails every save until it is lifted; the game plays on from
// memory, and the player hears of it once when saving stops and once when it works again.
void GameDataManager::Report(bool saved, const std::string& why) {
  // Returns while nothing changes: with cannotSave_ false a good save stops here, and a refused
  // one goes on to flip the flag.
  if (saved == !cannotSave_) return;
  cannotSave_ = !saved;
  if (cannotSave_) {
    engine::log::Error("the game cannot be saved ({}); it plays on and saves again when it can", why);
    notify::Send("TIP_VIEW_SHOW", std::string(kCannotSaveText));
  } else {
    engine::log::Info("the game is saved again");
    notify::Send("TIP_VIEW_SHOW", std::string(kSavedAgainText));
  }
}

namespace {

// A field needs its line both here and in SaveMirror: with only the saver, each start would keep
// the default and the next save would store it over the player's value.
void LoadMirror() {
  auto& p = GamePrefsHelper::Instance();
  G::gold = p.GetGold();
  G::diamond = p.GetDiamond();
  G::unlockID = p.GetUnlockID();
  G::planeID = p.GetCurPlaneID();
  G::isSound = p.GetSound();
  G::IsShake = p.GetShake();
  G::speedUpRate = p.GetSpeedUpRate();
  G::speedupTime = p.GetSpeedUpTime();
  G::levelID = p.GetLevelID();
  G::levelDynamicRate = p.GetLevelDynamicRate();
  G::planeGift = p.GetPlaneGift();
  G::planeAirdropGift = p.GetPlaneAirdropGift();
  G::goldLevelFreeCount = p.GetGoldLevelFreeCount();
  G::goldLevelRefreshTime = p.GetGoldLevelRefreshTime();
  G::isFirstGoldLevel = p.GetFirstGoldLevel();
  G::NewPlayerGuideIndex = p.GetPlayerNewGuideIndex();
  G::maxLevel = p.GetMaxLevel();
  G::luckDrawFreeCount = p.GetLuckDrawFreeCount();
  G::luckDrawRefreshTime = p.GetLuckDrawRefreshTime();
  G::sceneBoughtIDs = p.GetBoughtSceneIDs();
  G::endlessLevelFreeCount = p.GetEndlessFreeCount();
  G::endlessLevelVideoCount = p.GetEndlessVideoCount();
  G::isFirstEndless = p.GetFirstEndless();
  G::endlessBestDistance = p.GetEndlessBestDistance();
  G::levelFailCount = p.GetLevelFialCount();
  G::gradeGP = p.GetGradeGP();
  G::MergeAutoTime = p.GetMergeAutoTime();
  G::IsAirPlaneFree = p.GetAirPlaneFree();
  G::IsSupplyBoxFree = p.GetSupplyBoxFree();
  G::IsPlaneLveleUpFree = p.GetPlaneLevelUpFree();
  G::venomLevelID = p.GetVenomLevelID();
}

// Writes all mirrored fields, changed or not, so code that alters one in memory has nothing to
// mark.
void SaveMirror() {
  auto& p = GamePrefsHelper::Instance();
  p.SetGold(G::gold);
  p.SetDiamond(G::diamond);
  p.SetUnlockID(G::unlockID);
  p.SetSound(G::isSound);
  p.SetShake(G::IsShake);
  p.SetSpeedUpRate(G::speedUpRate);
  p.SetSpeedUpTime(G::speedupTime);
  p.SetLevelID(G::levelID);
  p.SetLevelDynamicRate(G::levelDynamicRate);
  p.SetPlaneGift(G::planeGift);
  p.SetPlaneAirdropGift(G::planeAirdropGift);
  p.SetCurPlaneID(G::planeID);
  p.SetGoldLevelFreeCount(G::goldLevelFreeCount);
  p.SetGoldLevelRefreshTime(G::goldLevelRefreshTime);
  p.SetFirstGoldLevel(G::isFirstGoldLevel);
  p.SetPlayerNewGuideIndex(G::NewPlayerGuideIndex);
  p.SetMaxLevel(G::maxLevel);
  p.SetLuckDrawFreeCount(G::luckDrawFreeCount);
  p.SetLuckDrawRefreshTime(G::luckDrawRefreshTime);
  p.SetBoughtSceneIDs(G::sceneBoughtIDs);
  p.SetEndlessFreeCount(G::endlessLevelFreeCount);
  p.SetEndlessVideoCount(G::endlessLevelVideoCount);
  p.SetFirstEndless(G::isFirstEndless);
  p.SetEndlessBestDistance(G::endlessBestDistance);
  p.SetLevelFialCount(G::levelFailCount);
  p.SetGradeGP(G::gradeGP);
  p.SetMergeAutoTime(G::MergeAutoTime);
  p.SetAirPlaneFree(G::IsAirPlaneFree);
  p.SetSupplyBoxFree(G::IsSupplyBoxFree);
  p.SetPlaneLevelUpFree(G::IsPlaneLveleUpFree);
  p.SetVenomLevelID(G::venomLevelID);
}

}  // namespace

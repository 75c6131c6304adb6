/*
 * Gives each saved value of the game its key, its default and its valid range, on top of the typed
 * access of GamePrefs. Limits for planes, levels and scenes come from the configuration tables, so
 * those getters need tables that load. Range checks happen on reading; the setters pass their
 * value on, except that the unlock id can only rise. A faulty saved value is replaced in the
 * result and stays in the store until a setter overwrites it.
 */
#include "data/GamePrefsHelper.h"

#include <algorithm>
#include <limits>

#include "core/base/InvariantText.h"
#include "data/GameGlobalData.h"
#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

namespace {

// As an upper bound it switches that side of the range check off, leaving only the lower bound.
constexpr int kMaxInt = std::numeric_limits<int>::max();
// The lowest finite double, so negative gold is accepted while minus infinity is not.
constexpr double kLowest = std::numeric_limits<double>::lowest();

// Plane ids count from 1, so the row count is also the highest valid id.
int PlaneCount() {
  return static_cast<int>(GameGlobalData::mergeTargetJson().size());
}

// The list without the elements that fail `valid`, each dropped with a warning.
template <class Valid>
std::vector<int> KeepValid(std::vector<int> values, const char* key, Valid valid) {
  // Moves the valid elements to the front in their saved order and keeps the rejected ones intact
  // behind them. std::remove_if would leave unspecified values there, and the warnings below could
  // not name the dropped ids. With 30 planes, {3, 99, 0, 5} becomes {3, 5} and warns about 99 and
  // 0.
  auto bad = std::stable_partition(values.begin(), values.end(), valid);
  for (auto it = bad; it != values.end(); ++it)
    engine::log::Warn("saved list {} holds an impossible element ({}); dropping it", key, *it);
  // Has to follow the loop, which still reads these elements.
  values.erase(bad, values.end());
  return values;
}

std::vector<int> PlaneList(const GamePrefs& prefs, const char* key) {
  int planes = PlaneCount();
  // Duplicates pass, so a plane given twice stays in the list twice.
  return KeepValid(prefs.GetListInt(key, 0), key, [planes](int id) { return id >= 1 && id <= planes; });
}

}  // namespace

GamePrefsHelper::GamePrefsHelper() = default;

double GamePrefsHelper::GetGold() {
  // A new player starts with 1000, as does one whose saved text does not parse.
  return prefs.GetDoubleText("GameGold", 1000, kLowest);
}
void GamePrefsHelper::SetGold(double v) {
  prefs.SetString("GameGold", engine::GeneralText(v));
}

float GamePrefsHelper::GetDiamond() {
  return prefs.GetFloat("GameDiamond", 0);
}
void GamePrefsHelper::SetDiamond(float v) {
  prefs.SetFloat("GameDiamond", v);
}

int GamePrefsHelper::GetUnlockID() {
  // An id past the table falls back to plane 1, not to the last plane: with 30 planes, 31 reads as
  // 1.
  return prefs.GetIntInRange("GameUnLockID", 1, 1, PlaneCount());
}
void GamePrefsHelper::SetUnlockID(int v) {
  // Never lowers the unlock: with 7 saved, 5 is ignored and 8 is written. The comparison uses the
  // checked getter, so a corrupt saved id counts as 1 and any higher id replaces it.
  if (v > GetUnlockID()) prefs.SetInt("GameUnLockID", v);
}

int GamePrefsHelper::GetCurPlaneID() {
  return prefs.GetIntInRange("GameCurPlaneID", 1, 1, PlaneCount());
}
void GamePrefsHelper::SetCurPlaneID(int v) {
  prefs.SetInt("GameCurPlaneID", v);
}

bool GamePrefsHelper::GetSound() {
  return prefs.GetBool("GameSound", true);
}
void GamePrefsHelper::SetSound(bool v) {
  prefs.SetBool("GameSound", v);
}
bool GamePrefsHelper::GetShake() {
  return prefs.GetBool("GameShake", true);
}
void GamePrefsHelper::SetShake(bool v) {
  prefs.SetBool("GameShake", v);
}

float GamePrefsHelper::GetSpeedUpRate() {
  float v = prefs.GetFloat("SpeedUpRate", 1.0f);
  // Zero and negative rates are refused here; GetFloat() has already replaced values that are not
  // finite.
  if (v > 0) return v;
  engine::log::Warn("saved value of SpeedUpRate is out of range ({}); using 1", v);
  return 1.0f;
}
void GamePrefsHelper::SetSpeedUpRate(float v) {
  prefs.SetFloat("SpeedUpRate", v);
}

double GamePrefsHelper::GetSpeedUpTime() {
  return prefs.GetDoubleText("SpeedUpTime", 0, 0);
}
void GamePrefsHelper::SetSpeedUpTime(double v) {
  // Stored as text because the store interface used here offers float but no double. Near 1.7
  // billion, neighbouring floats lie 128 apart, so a time in seconds would lose minutes.
  prefs.SetString("SpeedUpTime", RoundTripText(v));
}

int GamePrefsHelper::GetLevelID() {
  // The upper limit is the table size, not the last index. With 50 levels a saved 50 stays 50, 51
  // becomes 50 and -1 becomes 0, so compare the result with the size before indexing levelJson().
  return prefs.GetIntAtMost("GameLevelID", 0, 0, static_cast<int>(GameGlobalData::levelJson().size()));
}
void GamePrefsHelper::SetLevelID(int v) {
  prefs.SetInt("GameLevelID", v);
}

float GamePrefsHelper::GetLevelDynamicRate() {
  return prefs.GetFloat("GameLevelDynamicRate", 0);
}
void GamePrefsHelper::SetLevelDynamicRate(float r) {
  prefs.GetFloat("GameLevelDynamicRate", r);
}

std::vector<int> GamePrefsHelper::GetPlaneGift() {
  return PlaneList(prefs, "GamingPlaneGiftID");
}
void GamePrefsHelper::SetPlaneGift(const std::vector<int>& v) {
  prefs.SetListInt("GamingPlaneGiftID", v);
}
std::vector<int> GamePrefsHelper::GetPlaneAirdropGift() {
  return PlaneList(prefs, "AirdropPlaneGiftID");
}
void GamePrefsHelper::SetPlaneAirdropGift(const std::vector<int>& v) {
  prefs.SetListInt("AirdropPlaneGiftID", v);
}

int GamePrefsHelper::GetGoldLevelFreeCount() {
  // The default of 2 is for an absent or negative count; a saved 0 is valid and stays 0.
  return prefs.GetIntInRange("GoldLevelFreeCount", 2, 0, kMaxInt);
}
void GamePrefsHelper::SetGoldLevelFreeCount(int v) {
  prefs.SetInt("GoldLevelFreeCount", v);
}

double GamePrefsHelper::GetGoldLevelRefreshTime() {
  return prefs.GetDoubleText("GoldLevelRefreshTime", 0, 0);
}
void GamePrefsHelper::SetGoldLevelRefreshTime(double v) {
  prefs.SetString("GoldLevelRefreshTime", RoundTripText(v));
}

bool GamePrefsHelper::GetFirstGoldLevel() {
  return prefs.GetBool("FirstGoldLevel", true);
}
void GamePrefsHelper::SetFirstGoldLevel(bool v) {
  prefs.SetBool("FirstGoldLevel", v);
}

int GamePrefsHelper::GetPlayerNewGuideIndex() {
  // Any saved number is read as it stands: one that is not a step ends the guide when it shows.
  return prefs.GetIntInRange("PlayerNewGuideIndex", 0, std::numeric_limits<int>::min(), kMaxInt);
}
void GamePrefsHelper::SetPlayerNewGuideIndex(int v) {
  prefs.SetInt("PlayerNewGuideIndex", v);
}

int GamePrefsHelper::GetMaxLevel() {
  return prefs.GetIntInRange("MaxLevel", 0, 0, kMaxInt);
}
void GamePrefsHelper::SetMaxLevel(int v) {
  prefs.SetInt("MaxLevel", v);
}

int GamePrefsHelper::GetLuckDrawFreeCount() {
  return prefs.GetIntInRange("LuckDrawFreeCount", 3, 0, kMaxInt);
}
void GamePrefsHelper::SetLuckDrawFreeCount(int v) {
  prefs.SetInt("LuckDrawFreeCount", v);
}

double GamePrefsHelper::GetLuckDrawRefreshTime() {
  return prefs.GetDoubleText("LuckDrawRefreshTime", 0, 0);
}
void GamePrefsHelper::SetLuckDrawRefreshTime(double v) {
  prefs.SetString("LuckDrawRefreshTime", RoundTripText(v));
}

std::vector<int> GamePrefsHelper::GetBoughtSceneIDs() {
  const auto& scenes = GameGlobalData::sceneJson();
  // A scene counts as known by its ID, not by its position: with IDs 1, 2 and 4 in the table, a
  // saved 3 is dropped. Capturing the table by reference is fine because KeepValid() finishes with
  // the lambda before this function returns.
  return KeepValid(prefs.GetListInt("BoughtSceneIDs", 0), "BoughtSceneIDs", [&scenes](int id) {
    return std::any_of(scenes.begin(), scenes.end(), [id](const SceneStruct& s) { return s.ID == id; });
  });
}
void GamePrefsHelper::SetBoughtSceneIDs(const std::vector<int>& v) {
  prefs.SetListInt("BoughtSceneIDs", v);
}

int GamePrefsHelper::GetEndlessFreeCount() {
  return prefs.GetIntInRange("EndlessFreeCount", 0, 0, kMaxInt);
}
void GamePrefsHelper::SetEndlessFreeCount(int v) {
  prefs.SetInt("EndlessFreeCount", v);
}
int GamePrefsHelper::GetEndlessVideoCount() {
  return prefs.GetIntInRange("EndlessVideoCount", 0, 0, kMaxInt);
}
void GamePrefsHelper::SetEndlessVideoCount(int v) {
  prefs.SetInt("EndlessVideoCount", v);
}

bool GamePrefsHelper::GetFirstEndless() {
  return prefs.GetBool("FirstEndless", true);
}
void GamePrefsHelper::SetFirstEndless(bool v) {
  prefs.SetBool("FirstEndless", v);
}

float GamePrefsHelper::GetEndlessBestDistance() {
  float v = prefs.GetFloat("EndlessBestDistance", 0);
  // A saved 0 is valid here, unlike for the speed-up rate, since it means no distance yet.
  if (v >= 0) return v;
  engine::log::Warn("saved value of EndlessBestDistance is out of range ({}); using 0", v);
  return 0;
}
void GamePrefsHelper::SetEndlessBestDistance(float v) {
  prefs.SetFloat("EndlessBestDistance", v);
}

int GamePrefsHelper::GetLevelFialCount() {
  // The key's spelling is part of the save format. Correcting it would make existing saves read as
  // 0, and the setter must use the same text.
  return prefs.GetIntInRange("LevelFialCount", 0, 0, kMaxInt);
}
void GamePrefsHelper::SetLevelFialCount(int v) {
  prefs.SetInt("LevelFialCount", v);
}

bool GamePrefsHelper::GetGradeGP() {
  return prefs.GetBool("GradeGP", false);
}
void GamePrefsHelper::SetGradeGP(bool v) {
  prefs.SetBool("GradeGP", v);
}

int GamePrefsHelper::GetMergeAutoTime() {
  return prefs.GetIntInRange("MergeAutoTime", 0, 0, kMaxInt);
}
void GamePrefsHelper::SetMergeAutoTime(int v) {
  prefs.SetInt("MergeAutoTime", v);
}

bool GamePrefsHelper::GetAirPlaneFree() {
  return prefs.GetBool("AirPlaneFree", true);
}
void GamePrefsHelper::SetAirPlaneFree(bool v) {
  prefs.SetBool("AirPlaneFree", v);
}
bool GamePrefsHelper::GetSupplyBoxFree() {
  // Starts as false, while the two neighbouring free flags start as true, so a new save offers
  // those two but not this one.
  return prefs.GetBool("SupplyBoxFree", false);
}
void GamePrefsHelper::SetSupplyBoxFree(bool v) {
  prefs.SetBool("SupplyBoxFree", v);
}
bool GamePrefsHelper::GetPlaneLevelUpFree() {
  return prefs.GetBool("PlaneLevelUpFree", true);
}
void GamePrefsHelper::SetPlaneLevelUpFree(bool v) {
  prefs.SetBool("PlaneLevelUpFree", v);
}

int GamePrefsHelper::GetVenomLevelID() {
  // Also limited by the size rather than the last index: with 100 rows a saved 100 is kept and 120
  // becomes 100. A value equal to the size has no row, so test for it before a lookup.
  return prefs.GetIntAtMost("VenomLevelID", 0, 0,
                            static_cast<int>(GameGlobalData::venomModuleLevelConifg().size()));
}
void GamePrefsHelper::SetVenomLevelID(int v) {
  prefs.SetInt("VenomLevelID", v);
}

/*
 * Holds the configuration tables and the saved parts of the run state, with the weapon, reward and
 * hit-count rules that read both. The tables come from one macro list, are loaded together on the
 * first access to any of them and stay until ResetForTests. Weapon levels and map progress live in
 * lists that InitWeaponLevel and GetMapAttribute fill from the preferences and that
 * SaveWeaponRangePowerLeve and SetMapAttribute write back, so the filling has to come first.
 * Weapon upgrades reach the daily task through a hook.
 */
#include "data/GameGlobalData.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string_view>

#include "core/base/GameUtils.h"
#include "core/base/InvariantText.h"
#include "data/GamePrefsHelper.h"
#include "data/TableRules.h"
#include "data/WeaponCostManager.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "engine/text/NumberText.h"

const std::array<glm::vec4, 9> GameGlobalData::BallColors = {
    glm::vec4(0.505882f, 0.819608f, 0.321569f, 1.0f), glm::vec4(0.458824f, 0.858824f, 0.556863f, 1.0f),
    glm::vec4(0.184314f, 0.898039f, 0.749020f, 1.0f), glm::vec4(0.121569f, 0.807843f, 0.937255f, 1.0f),
    glm::vec4(0.192157f, 0.439216f, 0.913725f, 1.0f), glm::vec4(0.431373f, 0.192157f, 0.894118f, 1.0f),
    glm::vec4(1.0f, 0.341176f, 0.890196f, 1.0f),      glm::vec4(0.843137f, 0.219608f, 0.364706f, 1.0f),
    glm::vec4(0.937255f, 0.121569f, 0.266667f, 1.0f)};

namespace {

// The macro list expands here to one vector per table, and further down to the accessors and the
// loading code, so the three cannot drift apart.
struct Tables {
#define VELMORA_TABLE_FIELD(path, field, record) std::vector<record> field;
  VELMORA_CONFIG_TABLES(VELMORA_TABLE_FIELD)
#undef VELMORA_TABLE_FIELD
};

// Null until a load has wholly succeeded. The accessors return references into this object, so
// those references end with ResetForTests.
std::unique_ptr<Tables>& LoadedTables() {
  static std::unique_ptr<Tables> tables;
  return tables;
}

// Tables whose lookups fall back to a first or last row: without rows there is nothing to fall back to.
bool NeedsRows(std::string_view path) {
  // An empty table outside this set is accepted.
  static const std::set<std::string_view> paths = {
      "Json/MergeTarget", "Json/Level",           "Json/Item", "Json/GoldLevel",
      "Json/BossConfig",  "Json/BossSkillConfig", "Json/Vip",  "Json/EndlessLevel"};
  return paths.count(path) > 0;
}

template <class T>
std::vector<T> LoadTable(const char* path) {
  auto rows = GameUtils::GetJson<T>(path);
  // Row -1 and the empty field name mark a fault of the table as a whole.
  if (rows.empty() && NeedsRows(path)) throw engine::json::TableError(path, -1, "", "the table has no rows");
  return rows;
}

GamePrefs& Prefs() {
  return GamePrefsHelper::Instance().prefs;
}

std::string Key(const char* name, int index) {
  return name + std::to_string(index);
}

// A level of a weapon can be at most one below its level count, and must have a WeaponLevel row.
int MaxWeaponLevel(int id, int kind) {
  // Kind 0 is range and 1 is power. With a LevelMax of 50 and 30 WeaponLevel rows the count
  // becomes 30 and the highest level 29, since levels start at 0. An unknown weapon or a missing
  // kind leaves only level 0.
  const auto& weapons = GameGlobalData::WeaponConfig();
  if (id < 0 || id >= static_cast<int>(weapons.size())) return 0;
  const auto& levelMax = weapons[id].LevelMax;
  int count = kind < static_cast<int>(levelMax.size()) ? levelMax[kind] : 1;
  count = std::min(count, static_cast<int>(GameGlobalData::WeaponLevelConfig().size()));
  return std::max(0, count - 1);
}

// Indices outside the list read as 0, so callers may pass a WeaponID of -1 or ask before the list
// is filled.
int ListEntry(const std::vector<int>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

bool IsWeapon(int id) {
  return id >= 0 && id < static_cast<int>(GameGlobalData::WeaponConfig().size());
}

// LevelMax is a count while levels start at 0, hence the + 1 below: with a LevelMax of 10, level 8
// can still rise to 9, but level 9 cannot.
bool CanRise(const std::vector<int>& levels, int kind) {
  int id = GameGlobalData::WeaponID;
  if (!IsWeapon(id)) return false;
  const auto& levelMax = GameGlobalData::WeaponConfig()[id].LevelMax;
  if (kind >= static_cast<int>(levelMax.size())) return false;
  return ListEntry(levels, id) + 1 < levelMax[kind];
}

// Checks the weapon id but not the maximum; GetCurRange and GetCurPower tell beforehand whether a
// level may rise.
void RaiseLevel(std::vector<int>& levels) {
  int id = GameGlobalData::WeaponID;
  if (id >= 0 && id < static_cast<int>(levels.size())) levels[id] += 1;
}

// The upgrade code calls whatever SetUpgradeTaskHook stored, without knowing the task feature, and
// does nothing while the hook is empty.
std::function<void()>& UpgradeTaskHook() {
  static std::function<void()> hook;
  return hook;
}

// Every weapon upgrade counts towards the daily upgrade task.
void AddUpgradeTaskProgress() {
  if (UpgradeTaskHook()) UpgradeTaskHook()();
}

// 2^(divideCount-1) whole hits: a virus that splits n times needs that many last-generation kills.
int HitsOfDivision(int divideCount) {
  // The clamp keeps the shift within an int: a divideCount of 3 gives 1 << 2 = 4, 1 gives 1, 0
  // gives 0, and anything from 31 up stays at 1 << 30.
  int exponent = std::clamp(divideCount - 1, -1, 30);
  return exponent < 0 ? 0 : 1 << exponent;
}

}  // namespace

// Each accessor loads on demand, so callers need not run LoadTables first, but any first access
// can throw a TableError.
#define VELMORA_DEFINE_TABLE(path, field, record)      \
  const std::vector<record>& GameGlobalData::field() { \
    LoadTables();                                      \
    return LoadedTables()->field;                      \
  }
VELMORA_CONFIG_TABLES(VELMORA_DEFINE_TABLE)
#undef VELMORA_DEFINE_TABLE

void GameGlobalData::LoadTables() {
  if (LoadedTables()) return;
  // Filled as a local object and published only at the end, so a failed load leaves TablesLoaded
  // false and a later access tries again. Code in between must take its rows from this object,
  // because an accessor would start a second load.
  auto tables = std::make_unique<Tables>();
  try {
#define VELMORA_LOAD_TABLE(path, field, record) tables->field = LoadTable<record>(path);
    VELMORA_CONFIG_TABLES(VELMORA_LOAD_TABLE)
#undef VELMORA_LOAD_TABLE
    auto faults = table_rules::UnitTextFaults(tables->mergeTargetJson, tables->WeaponLevelConfig);
    // Starts at the second fault because the first is thrown just below and logged by the handler.
    for (std::size_t i = 1; i < faults.size(); ++i)
      engine::log::Error("table {}, row {}, field {}: {}", faults[i].resource, faults[i].row, faults[i].field,
                         faults[i].why);
    if (!faults.empty())
      throw engine::json::TableError(faults[0].resource, faults[0].row, faults[0].field, faults[0].why);
  } catch (const engine::json::TableError& e) {
    // When no file is found, the message names the path below the assets root where the table
    // would be.
    auto file = engine::res::Resolve(e.resource());
    engine::log::Error(
        "cannot load the configuration tables: {} (file {})", e.what(),
        file ? file->string() : (engine::res::AssetsRoot() / (e.resource() + ".json")).string());
    throw;
  }
  LoadedTables() = std::move(tables);
}

// Changes the loaded rows in place, so repeated calls compound: 0.5 and then 0.5 again leaves a
// quarter of the time.
void GameGlobalData::ScaleItemTimes(double factor) {
  LoadTables();
  for (ItemStruct& row : LoadedTables()->itemJson)
    if (row.Time != 0) row.Time *= factor;
}

bool GameGlobalData::TablesLoaded() {
  return LoadedTables() != nullptr;
}

// Every listed field gets its initial value back and the next accessor loads the tables afresh.
// The preference store is not touched.
void GameGlobalData::ResetForTests() {
#define VELMORA_RESET_FIELD(type, name, init) name = init;
  VELMORA_GAME_GLOBAL_FIELDS(VELMORA_RESET_FIELD)
#undef VELMORA_RESET_FIELD
  LoadedTables().reset();
}

int GameGlobalData::GetCurWeaponID() {
  return Prefs().GetIntInRange("CurWeaponID", -1, -1, WeaponNums - 1);
}

// Both ids move in memory on every call; the store is written only when isSave is exactly 1.
void GameGlobalData::SetCurWeaponID(int id, int isSave) {
  WeaponID = id;
  PreWeaponID = id;
  if (isSave == 1) Prefs().SetInt("CurWeaponID", id);
}

int GameGlobalData::CurWeaponRangeLevel(int id) {
  return Prefs().GetIntInRange(Key("WeaponRangeLevel", id), 0, 0, MaxWeaponLevel(id, 0));
}

int GameGlobalData::CurWeaponPowerLevel(int id) {
  return Prefs().GetIntInRange(Key("WeaponPowerLevel", id), 0, 0, MaxWeaponLevel(id, 1));
}

// Clearing first keeps each weapon's level at the index of its id when this runs again. The load
// limits each level through MaxWeaponLevel, which needs the tables.
void GameGlobalData::InitWeaponLevel() {
  WeaponRangeLevels.clear();
  WeaponPowerLevels.clear();
  for (int id = 0; id < WeaponNums; ++id) {
    WeaponPowerLevels.push_back(CurWeaponPowerLevel(id));
    WeaponRangeLevels.push_back(CurWeaponRangeLevel(id));
  }
}

// A missing list entry is saved as 0, so running this before InitWeaponLevel would overwrite the
// saved levels.
void GameGlobalData::SaveWeaponRangePowerLeve() {
  for (int id = 0; id < WeaponNums; ++id) {
    Prefs().SetInt(Key("WeaponRangeLevel", id), ListEntry(WeaponRangeLevels, id));
    Prefs().SetInt(Key("WeaponPowerLevel", id), ListEntry(WeaponPowerLevels, id));
  }
}

int GameGlobalData::GetWeaponRangeLevel(int id) {
  return ListEntry(WeaponRangeLevels, id);
}
int GameGlobalData::GetWeaponPowerLevel(int id) {
  return ListEntry(WeaponPowerLevels, id);
}

// WeaponMax accepts 0 and 1, WingMan 0 and 2; a 1 saved under WingMan is reported and read as 0.
int GameGlobalData::GetTryOut(TryOutType type) {
  int flag = static_cast<int>(type);
  int v = Prefs().GetInt(TryOutKey(type), 0);
  // A try-out flag is either unset or its own value.
  if (v == 0 || v == flag) return v;
  engine::log::Warn("saved value of {} is not valid ({}); using 0", TryOutKey(type), v);
  return 0;
}

void GameGlobalData::SetTryOut(TryOutType type) {
  Prefs().SetInt(TryOutKey(type), static_cast<int>(type));
}

// The time is kept as text so that all 64 bits survive. Text that is no number, or a negative one,
// counts as 0.
std::int64_t GameGlobalData::GetTaskTime() {
  std::string text = Prefs().GetString("TaskTime", "0");
  auto v = ParseInt64(text);
  if (v && *v >= 0) return *v;
  engine::log::Warn("saved value of TaskTime is not valid ({}); using 0", text);
  return 0;
}

void GameGlobalData::SetTaskTime(std::int64_t t) {
  TaskTime = t;
  Prefs().SetString("TaskTime", std::to_string(t));
}

// With nothing saved, the value already in memory comes back, so a first start keeps the field's
// initial value.
int GameGlobalData::GetTaskRefresh() {
  return Prefs().GetInt("TaskRefresh", TaskRefresh);
}

void GameGlobalData::SetTaskRefresh(int v) {
  TaskRefresh = v;
  Prefs().SetInt("TaskRefresh", v);
}

// A bad text is replaced only in the result; it stays in the store until SetTodayEaring overwrites
// it.
std::string GameGlobalData::GetTodayEaring() {
  std::string text = Prefs().GetString("dailyEaring", "1K");
  if (IsUnitNumberText(text)) return text;
  engine::log::Warn("saved value of dailyEaring is not valid ({}); using 1K", text);
  return "1K";
}

void GameGlobalData::SetTodayEaring(const std::string& text) {
  Prefs().SetString("dailyEaring", text);
}

int GameGlobalData::FirstExit() {
  return Prefs().GetInt("firstExit", 0);
}
void GameGlobalData::FirstExit(int v) {
  Prefs().SetInt("firstExit", v);
}

// IsFirstExit turns true only on the first start with this store: the flag is written at once, so
// the next start finds 1 and returns early.
void GameGlobalData::SetFirstExit() {
  if (FirstExit() != 0) return;
  IsFirstExit = true;
  FirstExit(1);
}

int GameGlobalData::VenomModle() {
  return Prefs().GetInt("VenomModle", 0);
}
void GameGlobalData::VenomModle(int v) {
  Prefs().SetInt("VenomModle", v);
}
int GameGlobalData::BG_ID() {
  return Prefs().GetIntInRange("BGID", 6, 0, std::numeric_limits<int>::max());
}
void GameGlobalData::BG_ID(int v) {
  Prefs().SetInt("BGID", v);
}

// The four lists are parallel, with index i standing for map i, so they are cleared and filled
// together. MapArriveMax holds a 0 or 1 flag, and KillType starts at -1.
void GameGlobalData::GetMapAttribute() {
  constexpr int kMax = std::numeric_limits<int>::max();
  CurMapKillCount.clear();
  CurMapRewardId.clear();
  MapArriveMax.clear();
  KillType.clear();
  for (int i = 0; i < MapCount; ++i) {
    CurMapKillCount.push_back(Prefs().GetIntInRange(Key("MapKillCount", i), 0, 0, kMax));
    CurMapRewardId.push_back(Prefs().GetIntInRange(Key("GetMapRewardLevel", i), 0, 0, kMax));
    MapArriveMax.push_back(Prefs().GetIntInRange(Key("MapArriveMax", i), 0, 0, 1));
    KillType.push_back(Prefs().GetIntInRange(Key("MapKillType", i), -1, -1, kMax));
  }
  CurMapRewardType = Prefs().GetIntInRange("CurRewardType", 0, 0, 1);
}

void GameGlobalData::SetMapAttribute() {
  for (int i = 0; i < MapCount; ++i) {
    Prefs().SetInt(Key("MapKillCount", i), ListEntry(CurMapKillCount, i));
    Prefs().SetInt(Key("GetMapRewardLevel", i), ListEntry(CurMapRewardId, i));
    Prefs().SetInt(Key("MapArriveMax", i), ListEntry(MapArriveMax, i));
    // ListEntry would turn a missing entry into 0, but the default of this list is -1.
    Prefs().SetInt(Key("MapKillType", i), i < static_cast<int>(KillType.size()) ? KillType[i] : -1);
  }
  Prefs().SetInt("CurRewardType", CurMapRewardType);
}

bool GameGlobalData::GetCurRange() {
  return CanRise(WeaponRangeLevels, 0);
}
bool GameGlobalData::GetCurPower() {
  return CanRise(WeaponPowerLevels, 1);
}

void GameGlobalData::WeaponRangeLevelUp() {
  RaiseLevel(WeaponRangeLevels);
  AddUpgradeTaskProgress();
}

void GameGlobalData::WeaponPowerLevelUp() {
  RaiseLevel(WeaponPowerLevels);
  AddUpgradeTaskProgress();
}

namespace {
// The WeaponLevel columns of each weapon id.
struct WeaponColumns {
  // Pointers to members let one row name the WeaponLevel columns of a weapon, so the functions
  // below need no switch over ids.
  double WeaponLevelStruct::*range;
  std::string WeaponLevelStruct::*rangeCost;
  std::string WeaponLevelStruct::*power;
  std::string WeaponLevelStruct::*powerCost;
};
using W = WeaponLevelStruct;
// The index is the weapon id, one less than the number in the column names: id 0 uses the _1
// columns. The order of the rows is therefore fixed, and a larger WeaponNums needs a new row here,
// or its member pointers would be null.
constexpr std::array<WeaponColumns, GameGlobalData::WeaponNums> kWeaponColumns = {{
    {&W::FireScale_1, &W::FireScaleCost_1, &W::FirePower_1, &W::FirePowerCost_1},
    {&W::FireDistance_2, &W::FireDistanceCost_2, &W::FirePower_2, &W::FirePowerCost_2},
    {&W::FireWide_3, &W::FireWideCost_3, &W::FirePower_3, &W::FirePowerCost_3},
    {&W::FireScale_4, &W::FireScaleCost_4, &W::FirePower_4, &W::FirePowerCost_4},
    {&W::FireNetScale_5, &W::FireScaleCost_5, &W::FirePower_5, &W::FirePowerCost_5},
}};

const WeaponColumns* ColumnsOf(int weaponID) {
  return weaponID >= 0 && weaponID < GameGlobalData::WeaponNums ? &kWeaponColumns[weaponID] : nullptr;
}

// Resolves two pointers in turn: `column` picks a member of WeaponColumns, and that member picks
// the text in the row. For weapon 0 and &WeaponColumns::power this reads FirePower_1. An unknown
// weapon gives 0.
float UnitValue(int weaponID, const WeaponLevelStruct& row,
                std::string WeaponLevelStruct::*WeaponColumns::*column) {
  const WeaponColumns* columns = ColumnsOf(weaponID);
  return columns ? GameUtils::UnitToFloat(row.*(columns->*column)) : 0.0f;
}
}  // namespace

std::string GameGlobalData::GetWeaponScaleTxt(int weaponID, const WeaponLevelStruct& row) {
  const WeaponColumns* columns = ColumnsOf(weaponID);
  return columns ? engine::GeneralText(row.*(columns->range)) : "0";
}

// The power from the table is scaled by the ratio of curDpsDve to curDpsMax; an unknown weapon
// returns before the ratio is formed.
float GameGlobalData::GetWeaponFire(int weaponID, const WeaponLevelStruct& row) {
  if (!ColumnsOf(weaponID)) return 0.0f;
  return curDpsDve / curDpsMax * UnitValue(weaponID, row, &WeaponColumns::power);
}

std::string GameGlobalData::GetWeaponFireTxt(int weaponID, const WeaponLevelStruct& row) {
  return GameUtils::FloatToUnit(GetWeaponFire(weaponID, row));
}

float GameGlobalData::GetWeaponScaleCostTxt(int weaponID, const WeaponLevelStruct& row) {
  return UnitValue(weaponID, row, &WeaponColumns::rangeCost);
}

float GameGlobalData::GetWeaponFireCostTxt(int weaponID, const WeaponLevelStruct& row) {
  return UnitValue(weaponID, row, &WeaponColumns::powerCost);
}

// The price of the next range level stands in the row of the current one: at level 3 the diamonds
// are compared with rows[3]. GetCurRange is asked first, so a weapon at its highest level answers
// false whatever the balance.
bool GameGlobalData::IsDiamondLvUp() {
  if (WeaponID < 0 || !GetCurRange()) return false;
  int level = GetWeaponRangeLevel(WeaponID);
  const auto& rows = WeaponLevelConfig();
  if (level < 0 || level >= static_cast<int>(rows.size())) return false;
  return diamond >= GetWeaponScaleCostTxt(WeaponID, rows[level]);
}

// Power is paid for in gold, and its price comes from WeaponCostManager, not straight from the
// table row as for range.
bool GameGlobalData::IsGoldLvUp() {
  if (WeaponID < 0 || !GetCurPower()) return false;
  return gold >= WeaponCostManager::Instance().GetFireCost(WeaponID);
}

void GameGlobalData::SetUpgradeTaskHook(std::function<void()> hook) {
  UpgradeTaskHook() = std::move(hook);
}

// Returns the id of the weapon unlocked exactly at `level`, or -1, and recounts OpenWeaponCount on
// the way. With unlock levels 1, 5 and 10, level 5 counts 2 and returns the second row's id; level
// 7 also counts 2 but returns -1. A match ends the walk, so the count relies on rows sorted by
// rising UnLockLevel.
int GameGlobalData::GetWeaponUnlock(int level) {
  OpenWeaponCount = 0;
  for (const auto& row : WeaponConfig()) {
    if (row.UnLockLevel <= level) OpenWeaponCount += 1;
    if (row.UnLockLevel == level) {
      if (auto id = ParseInt(row.ID)) return *id;
      engine::log::Warn("Weapon row with id \"{}\" has no number as its id", row.ID);
      return -1;
    }
  }
  return -1;
}

// SetCleanVenomNeedHitCount takes off what this adds for the same divideCount: 3 adds 4 hits here
// and removes 4 there.
void GameGlobalData::SetNeedHitCount(int divideCount) {
  NeedHitCount += HitsOfDivision(divideCount);
}
void GameGlobalData::SetCleanVenomNeedHitCount(int divideCount) {
  NeedHitCount -= HitsOfDivision(divideCount);
}

// The stored step is held within the map's KillCount list: with three entries, a stored 5 gives 2.
// An empty list makes `last` -1, and the outer max still returns 0.
int GameGlobalData::GetRewardId(int mapIndex) {
  const auto& maps = MapConfig();
  if (mapIndex < 0 || mapIndex >= static_cast<int>(maps.size())) return 0;
  int last = static_cast<int>(maps[mapIndex].KillCount.size()) - 1;
  return std::max(0, std::min(ListEntry(CurMapRewardId, mapIndex), last));
}

bool GameGlobalData::HasReward() {
  const auto& maps = MapConfig();
  // The table and the two progress lists can differ in length, so only maps present in all three
  // are examined.
  int count = std::min({static_cast<int>(maps.size()), static_cast<int>(CurMapKillCount.size()),
                        static_cast<int>(MapArriveMax.size())});
  for (int i = 0; i < count; ++i) {
    const auto& kills = maps[i].KillCount;
    // GetRewardId returns 0 for an empty list too, and kills[0] would then read outside it.
    if (kills.empty()) continue;
    // Reaching the threshold exactly is enough, but a map whose MapArriveMax is 1 offers nothing
    // more, however many kills it has.
    if (CurMapKillCount[i] >= kills[GetRewardId(i)] && MapArriveMax[i] == 0) return true;
  }
  return false;
}

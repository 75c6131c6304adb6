/*
 * Turns the config tables and the shared state in GameGlobalData into the numbers a battle runs
 * on: costs, attack, HP rates, bosses, cube speed and progress. Several functions also write to
 * that state, among them AddLevel, SetGamingSpeed, GetBossConfigStruct and GetEndlessBestDistance,
 * so it matters when and how often they are called. Plane, item, sub-level and boss ids count from
 * 1 and are lowered by 1 to reach a row, while GetLevelStruct takes its level as the row index.
 */
#include "data/GameDataHelper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/ApplicationFacade.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

using G = GameGlobalData;

// The normal-level cube speeds by level progress; the game's shared constants hold the same table.
constexpr std::array<float, 3> kCubeMoveSpeeds = {3.0f, 4.0f, 5.0f};
constexpr float kSuperRushSpeed = 30.0f;

// A signed count, so that comparing it with an id of 0 or below does not wrap round.
template <class T>
int Size(const std::vector<T>& rows) {
  return static_cast<int>(rows.size());
}

// The row at `index`, held inside the table; callers guarantee a table with rows.
template <class T>
const T& ClampedRow(const std::vector<T>& rows, int index) {
  // An empty table would make the upper bound -1, below the lower one, which std::clamp does not
  // allow.
  return rows[std::clamp(index, 0, Size(rows) - 1)];
}

// One slot, created on first use and empty until SetSuperRushBlast fills it; a later call replaces
// the earlier blast.
std::function<void(int)>& SuperRushBlast() {
  static std::function<void(int)> blast;
  return blast;
}

// The super rush ends with an area blast over the screen; the battle's blast pool, which lives
// above, registers it.
void PlaySuperRushBlast(int rings) {
  if (SuperRushBlast()) SuperRushBlast()(rings);
}

}  // namespace

void GameDataHelper::SetSuperRushBlast(std::function<void(int rings)> blast) {
  SuperRushBlast() = std::move(blast);
}

namespace {

void SetNormalSpeed() {
  // Outside gold and endless runs the speed follows the table: progress 0 gives 3, and 2 or more
  // gives 5.
  switch (G::gameType) {
    case LevelType::Gold:
      G::cubeMoveSpeed = 5.0f;
      break;
    case LevelType::Endless:
      G::cubeMoveSpeed = 3.0f + G::endlessSpeedOffset;
      break;
    default: {
      int progress = std::clamp(G::levelProgress, 0, static_cast<int>(kCubeMoveSpeeds.size()) - 1);
      G::cubeMoveSpeed = kCubeMoveSpeeds[progress];
    }
  }
}

}  // namespace

const MergeTargetStruct& GameDataHelper::GetPlaneStruct(int id) {
  const auto& rows = G::mergeTargetJson();
  if (id > Size(rows)) engine::log::Warn("plane id {} is past the MergeTarget table; using its last row", id);
  if (id < 1) engine::log::Warn("plane id {} is before the MergeTarget table; using its first row", id);
  return ClampedRow(rows, id - 1);
}

float GameDataHelper::GetPlaneCost(float cost) {
  // The buff is a percentage: 20 turns a cost of 500 into 400.
  return static_cast<float>(cost * (1.0 - GameGlobalData::sceneBuffBuyCost / 100.0));
}

std::string GameDataHelper::GetPlaneResID(int id) {
  const std::string& name = GetPlaneStruct(id).PrefabeName;
  // Keeps what follows the last underscore, so "a_b_12" gives "12". Without one, rfind returns
  // npos, adding 1 wraps to 0, and the whole name comes back.
  return name.substr(name.rfind('_') + 1);
}

float GameDataHelper::GetPlaneAtk(float power) {
  // 2% compound for each venom level above 50: at level 52 a power of 100 becomes 104.04, and up
  // to level 50 it is unchanged.
  for (int i = 50; i < G::venomLevelID; ++i) power *= 1.02f;
  return power;
}

float GameDataHelper::GetPlaneNewSpeed(float speed) {
  // Above 50 half of the excess counts, up to a ceiling of 75: 80 becomes 65. The branches meet at
  // 50 and at 100, so there is no jump.
  if (speed > 100) return 75;
  if (speed > 50) return 50 + (speed - 50) * 0.5f;
  return speed;
}

float GameDataHelper::GetLevelDynamicRate(int levelID, int maxPlaneID) {
  const auto& plane = GetPlaneStruct(maxPlaneID);
  // Lowers the rate when the best plane is ahead of the level: plane 10 at level 9 gives exponent
  // 5 and a factor of about 0.62. A negative exponent would raise it, so the factor is capped at
  // 1.
  float exponent = 1.5f * static_cast<float>(maxPlaneID) - static_cast<float>(levelID + 1);
  float factor = std::min(1.0f, 1.0f / std::pow(1.1f, exponent));
  return static_cast<float>(plane.Speed) * GetPlaneAtk(static_cast<float>(plane.Atk)) * factor;
}

float GameDataHelper::GetEndlessLevelDynamicRate(int maxPlaneID) {
  const auto& plane = GetPlaneStruct(maxPlaneID);
  // Planes up to 20 count in full; beyond that the factor shrinks by about 1% a plane, to about
  // 0.905 at plane 30.
  float factor = std::min(1.0f, std::pow(1.01f, static_cast<float>(20 - maxPlaneID)));
  return static_cast<float>(plane.Speed) * GetPlaneAtk(static_cast<float>(plane.Atk)) * factor;
}

float GameDataHelper::GetHpRateWithEasyGrade() {
  // The first failure brings no relief. The second gives 0.93, the third about 0.865, the fourth
  // about 0.804, and from the fifth on the floor of 0.8 holds.
  float failures = static_cast<float>(std::max(G::levelFailCount - 1, 0));
  return std::max(std::pow(0.93f, failures), 0.8f);
}

float GameDataHelper::GetSubLevelHpRate(int levelID, int subLevel, float levelDynamicRate) {
  const LevelStruct& level = GetLevelStruct(levelID);
  // subLevel counts from 0, and values other than 1 and 2 use the first rate.
  double rate = subLevel == 1 ? level.Level2Rate : subLevel == 2 ? level.Level3Rate : level.Level1Rate;
  return static_cast<float>(rate) * levelDynamicRate * GetHpRateWithEasyGrade();
}

float GameDataHelper::GetSubLevelHpRateWithGoldLevel(float levelDynamicRate, int subLevel) {
  // Gold levels read the first row, which has to exist, and get no relief for failures.
  const GoldLevelStruct& gold = G::goldLevelJson()[0];
  return static_cast<float>(subLevel == 1 ? gold.Level2Rate : gold.Level1Rate) * levelDynamicRate;
}

float GameDataHelper::GetSubLevelHpRateWithEndlessLevel(float levelDynamicRate, int subLevel) {
  return static_cast<float>(ClampedRow(G::endlessJson(), subLevel).HpRate) * levelDynamicRate;
}

float GameDataHelper::GetBossHp(float baseHp) {
  if (G::gameType == LevelType::Endless) return G::endlessLevelDynamicRate * baseHp;
  return G::levelDynamicRate * baseHp * static_cast<float>(GetCurLevelStruct().BossAndCubeHpRate) *
         GetHpRateWithEasyGrade();
}

// Like GetBossHp but without the relief for failures, so repeated defeats soften the boss and not
// these cubes.
float GameDataHelper::GetBossSkillCubeHp(float baseHp) {
  if (G::gameType == LevelType::Endless) return G::endlessLevelDynamicRate * baseHp;
  return G::levelDynamicRate * baseHp * static_cast<float>(GetCurLevelStruct().BossAndCubeHpRate);
}

const LevelStruct& GameDataHelper::GetLevelStruct(int level) {
  return ClampedRow(G::levelJson(), level);
}

bool GameDataHelper::IsMaxCurLevel() {
  return G::levelID >= Size(G::levelJson());
}

void GameDataHelper::AddLevel(int value) {
  // Once levelID reaches the row count it is held there and further levels are counted in
  // maxLevel, from which GetBossConfigStruct picks its bosses.
  if (IsMaxCurLevel()) {
    G::levelID = Size(G::levelJson());
    engine::log::Info("###{}", value);
    G::maxLevel += value;
  } else {
    G::levelID += value;
  }
}

bool GameDataHelper::IsMaxCurVemonLevel() {
  return G::venomLevelID >= Size(G::venomModuleLevelConifg());
}

void GameDataHelper::AddVenomLevel(int value) {
  if (IsMaxCurVemonLevel()) {
    G::venomLevelID = Size(G::venomModuleLevelConifg());
    G::maxVenomLevel += value;
  } else {
    G::venomLevelID += value;
  }
}

const ItemStruct& GameDataHelper::GetItemStruct(int id) {
  const auto& rows = G::itemJson();
  if (id - 1 >= Size(rows) || id < 1) engine::log::Warn("item id {} is outside the Item table", id);
  return ClampedRow(rows, id - 1);
}

std::vector<int> GameDataHelper::GetSubLevelMod(int id) {
  const auto& rows = G::subLevelJson();
  // A bad id yields an empty list, not a clamped row, so SetTotalLevelProgress adds nothing for
  // it.
  if (id < 1 || id > Size(rows)) {
    engine::log::Warn("sub-level id {} is outside the SubLevel table", id);
    return {};
  }
  return rows[id - 1].Levels;
}

const BossConfigStruct& GameDataHelper::GetBossConfigStruct() {
  const auto& bosses = G::BossConfigJson();
  int count = Size(bosses);
  if (G::gameType == LevelType::Endless) {
    // Each call in an endless run moves on to the next boss, so call once per boss and keep the
    // result.
    G::endlessBossCount += 1;
    if (G::endlessBossCount < count) return ClampedRow(bosses, G::endlessBossCount);
    // With the table used up, bosses are drawn from its last four rows.
    return bosses[engine::Runtime::Current().random().Range(std::max(0, count - 4), count)];
  }
  const LevelStruct* level = &GetCurLevelStruct();
  if (IsMaxCurLevel()) {
    // Past the last level the bosses of the last 100 levels come round again; a shorter table cycles
    // through all of its levels.
    int levels = Size(G::levelJson());
    int window = std::min(100, levels);
    // With 250 levels and maxLevel at 130 this is 30 + 250 - 100, row 180. With 40 levels the
    // window is 40 and the row is maxLevel % 40.
    level = &GetLevelStruct(G::maxLevel % window + levels - window);
  }
  if (level->BossID < 1 || level->BossID > count)
    engine::log::Warn("boss id {} is outside the BossConfig table", level->BossID);
  return ClampedRow(bosses, level->BossID - 1);
}

const BossSkillConfigStruct& GameDataHelper::GetBossSkillConfigById(int id) {
  const auto& rows = G::BossSkillConfigJson();
  // Matches the ID column, not the position; an unknown id gets the first row, so the table needs
  // one.
  for (const auto& row : rows)
    if (row.ID == id) return row;
  return rows[0];
}

float GameDataHelper::GetCubeHp(float subRate, int index) {
  const auto& cubes = G::cubeJson();
  if (index < 0 || index >= Size(cubes) || cubes[index].RandomHp.empty()) {
    engine::log::Warn("cube index {} has no HP range in the Cube table", index);
    return 1.0f;
  }
  const auto& range = cubes[index].RandomHp;
  float lo = static_cast<float>(range.front());
  // A single number is a fixed HP: both ends are the same.
  float hi = static_cast<float>(range.size() > 1 ? range[1] : range.front());
  float hp = engine::Runtime::Current().random().Range(lo, hi) * subRate;
  return std::max(hp, 1.0f);
}

float GameDataHelper::GetCubeTotalHp(float subRate, int count) {
  return static_cast<float>(count) * subRate * 0.5f;
}

bool GameDataHelper::IsUnHurt() {
  return G::isShield || G::isSuper || G::isGoldLevelWin;
}

bool GameDataHelper::IsCanGetItem() {
  return !(G::isDie && G::isGoldLevelWin);
}

void GameDataHelper::AddLevelProgress(float value) {
  // Raised before the message goes out, so a receiver reading the global sees the new value.
  G::curlevelProgress += value;
  // Sent every frame of an endless run: the name is made once, not as a new string per frame.
  static const std::string kProgress = "BATTLE_VIEW_PROGRESS";
  ApplicationFacade::Instance().SendNotification(kProgress);
}

float GameDataHelper::GetEndlessBestDistance() {
  // Reading also stores: a run that has passed the best becomes the best at once.
  G::endlessBestDistance = std::max(G::endlessBestDistance, G::curlevelProgress);
  return G::endlessBestDistance;
}

engine::TimerHandle GameDataHelper::SetGamingSpeed(float delay) {
  if (!G::isSuper) {
    SetNormalSpeed();
    return {};
  }
  G::cubeMoveSpeed = kSuperRushSpeed;
  // Ends the rush half a second early: a delay of 5 fires at 4.5. The game type and normal speed
  // are worked out then, not now.
  return engine::Runtime::Current().timers().Register(delay - 0.5f, [] {
    PlaySuperRushBlast(G::gameType == LevelType::Gold ? 6 : 5);
    SetNormalSpeed();
  });
}

bool GameDataHelper::IsReverse() {
  // Drawn before the mode is looked at, so each call uses up one random number. Normal levels up
  // to 30 are not mirrored whatever the draw.
  int draw = engine::Runtime::Current().random().Range(0, 100);
  switch (G::gameType) {
    case LevelType::Level:
      return draw > 50 && G::levelID > 30;
    case LevelType::Gold:
    case LevelType::Endless:
      return draw > 50;
    default:
      return false;
  }
}

std::vector<LevelModConfig::Row> GameDataHelper::GetReverseLevelMod(LevelModConfig::Grid grid) {
  std::vector<LevelModConfig::Row> mirrored;
  GetReverseLevelMod(grid, mirrored);
  return mirrored;
}

void GameDataHelper::GetReverseLevelMod(LevelModConfig::Grid grid, std::vector<LevelModConfig::Row>& out) {
  // Copies first, so the source grid stays unmirrored, and reuses the storage of `out`; `grid`
  // must not be a view of `out` itself. The order of the rows is kept.
  out.assign(grid.begin(), grid.end());
  for (auto& row : out) std::reverse(row.begin(), row.end());
}

void GameDataHelper::SetTotalLevelProgress(int levelID) {
  const LevelStruct& level = GetLevelStruct(levelID);
  int total = 0;
  for (int subLevel : {level.Level1, level.Level2, level.Level3}) {
    for (int id : GetSubLevelMod(subLevel)) {
      if (id < 1 || id > LevelModConfig::kCount) {
        engine::log::Warn("sub-level {} lists module {}, which does not exist", subLevel, id);
        continue;
      }
      // A module counts one less than its rows: three modules of 10 rows add 27.
      total += static_cast<int>(LevelModConfig::configList[id - 1].size()) - 1;
    }
  }
  G::levelTotalProgress = total;
}

double GameDataHelper::GetGamingGoldValue(double boardGoldPerSecond, double multiple) {
  // 20% compound per unlock after the first: unlockID 1 gives 1, and 3 gives 1.44.
  float growth = std::pow(1.2f, static_cast<float>(GameGlobalData::unlockID - 1));
  return boardGoldPerSecond * growth * multiple;
}

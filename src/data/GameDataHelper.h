#pragma once
// Lookups and formulas over the configuration tables and the game state: plane rows and strength,
// the HP scale of a battle, level, item and boss rows, cube HP, level advance, cube speeds, module
// mirroring and the total progress of a level. Single-precision unless a double is named.
//
// Row rules: a plane or item id past its table gives the last row with a warning; a level index at
// or past the end gives the last level row. Indices before a table's start, which the formulas
// could reach with short tables or corrupt state, give the first row instead of reading outside.
#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "data/GameGlobalData.h"
#include "data/LevelModConfig.h"
#include "engine/time/TimerService.h"

class GameDataHelper : public Singleton<GameDataHelper> {
  friend Singleton<GameDataHelper>;

 public:
  // The super rush's closing blast over `rings` rings; start-up registers the battle's blast pool.
  static void SetSuperRushBlast(std::function<void(int rings)> blast);

  // Plane rows and strength.
  const MergeTargetStruct& GetPlaneStruct(int id);
  std::string GetPlaneResID(int id);
  float GetPlaneAtk(float power);
  // A plane price after the bought scenes' discount (sceneBuffBuyCost per cent).
  float GetPlaneCost(float cost);
  float GetPlaneNewSpeed(float speed);

  // HP scale of a battle.
  float GetLevelDynamicRate(int levelID, int maxPlaneID);
  float GetEndlessLevelDynamicRate(int maxPlaneID);
  float GetHpRateWithEasyGrade();
  float GetSubLevelHpRate(int levelID, int subLevel, float levelDynamicRate);
  float GetSubLevelHpRateWithGoldLevel(float levelDynamicRate, int subLevel);
  float GetSubLevelHpRateWithEndlessLevel(float levelDynamicRate, int subLevel);
  float GetBossHp(float baseHp);
  // The HP scale of the cubes a boss makes: as the boss's HP, but never eased for failures.
  float GetBossSkillCubeHp(float baseHp);

  // Level, item and boss rows.
  const LevelStruct& GetLevelStruct(int level);
  const LevelStruct& GetCurLevelStruct() { return GetLevelStruct(GameGlobalData::levelID); }
  bool IsMaxCurLevel();
  void AddLevel(int value);
  bool IsMaxCurVemonLevel();
  void AddVenomLevel(int value);
  const ItemStruct& GetItemStruct(int id);
  // The sub-level's module ids; empty, with a warning, for an id the table lacks.
  std::vector<int> GetSubLevelMod(int id);
  // Advances the endless boss count in the endless run.
  const BossConfigStruct& GetBossConfigStruct();
  const BossSkillConfigStruct& GetBossSkillConfigById(int id);

  // Cubes and battle values.
  float GetCubeHp(float subRate, int index);
  float GetCubeTotalHp(float subRate, int count);
  float GetGamingDiamondValue() { return 1.0f; }
  // The gold a battle pays: the board's gold per second (MergeSystem::GetEarningDuration, passed by
  // the caller) x 1.2^(unlockID - 1) x multiple, so that battle gold keeps pace with the planes reached.
  double GetGamingGoldValue(double boardGoldPerSecond, double multiple);
  bool IsUnHurt();
  bool IsCanGetItem();
  void AddLevelProgress(float value);
  float GetEndlessBestDistance();
  // Sets the cube speed of the running battle kind; during a super rush it returns the timer that
  // ends the rush after delay - 0.5 s, else an empty handle.
  engine::TimerHandle SetGamingSpeed(float delay);

  // Modules.
  bool IsReverse();
  // A left-right mirror of a module grid, as a new grid; the source is not changed.
  std::vector<LevelModConfig::Row> GetReverseLevelMod(LevelModConfig::Grid grid);
  // The same into `out`, reusing its room.
  void GetReverseLevelMod(LevelModConfig::Grid grid, std::vector<LevelModConfig::Row>& out);
  // Stores in levelTotalProgress the rows of the level's three sub-levels, border rows left out.
  void SetTotalLevelProgress(int levelID);

  // Backdrop scenes (src/economy): the bonuses of the owned scenes, applied once at start-up (the
  // owned list gains the two default scenes); a scene's bonus but the earning boost, which is saved
  // with the earning buffs; a scene's bonus, as the scene shop applies it when it sells one. An id
  // outside the Scene table is skipped with a warning.
  void SetSceneBuffs();
  void SetSceneBuffWithOutEarning(int id);
  void SetSceneBuff(int id);

 private:
  GameDataHelper() = default;
};

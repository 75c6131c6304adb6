/*
 * Builders make single table rows, DefaultTables turns them into JSON text, and DataTest writes
 * that text to disk for the code under test to load on demand. SetUp points the assets and data
 * folders at the temporary directory, clears the game state and starts a runtime; TearDown undoes
 * this in reverse. SetTable and RemoveTable change the files between loads. Restart keeps the
 * files and the store while the runtime and the game state begin again, which is how a test plays
 * a second run.
 */
#pragma once
// A small world for the data tests: the 25 tables written by the test into a temporary assets
// folder, a temporary data directory for the store, a runtime (one run of the game) with a seeded
// random source, and the game state reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameDataHelper.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "data/PlaneConfig.h"
#include "engine/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace testdata {

// Plane 2 gets level 2, merge ID 3 and the template Aircraft_102. Fields not set here are zero or
// empty because p is value-initialised.
inline MergeTargetStruct Plane(int id, double atk, double speed) {
  MergeTargetStruct p{};
  p.ID = id;
  p.Name = "plane" + std::to_string(id);
  p.Level = id;
  p.MergeID = id + 1;
  p.PrefabeName = "Aircraft_" + std::to_string(100 + id);
  p.Earning = "10";
  p.Atk = atk;
  p.Speed = speed;
  p.GoldCost = "1K";
  return p;
}

// All three parts play sub-level 1, so the rates r1 to r3 are what tells them apart.
inline LevelStruct Level(int id, double r1, double r2, double r3, int boss, double bossRate) {
  LevelStruct l{};
  l.ID = id;
  l.Level1 = 1;
  l.Level2 = 1;
  l.Level3 = 1;
  l.Level1Rate = r1;
  l.Level2Rate = r2;
  l.Level3Rate = r3;
  l.BossID = boss;
  l.BossAndCubeHpRate = bossRate;
  return l;
}

inline WeaponStruct Weapon(int id, int unlock, int rangeMax, int powerMax) {
  WeaponStruct w{};
  w.ID = std::to_string(id);
  w.UnLockLevel = unlock;
  // Range first, then power. Levels count from zero and stay below the maximum: with 10, a saved
  // range level of 10 is already out of range.
  w.LevelMax = {rangeMax, powerMax};
  return w;
}

// The level counts from zero. Level 0 gives cost "10", power "1K" and power cost "1M"; level 1
// gives "20", "2K" and "2M". Within one row the six scale numbers differ, so a value read from the
// wrong column shows.
inline WeaponLevelStruct WeaponLevel(int level) {
  WeaponLevelStruct w{};
  std::string n = std::to_string(level + 1);
  w.FireScale_1 = 1.5 + level;
  w.FireDistance_2 = 2.5 + level;
  w.FireWide_3 = 3.5 + level;
  w.FireScale_4 = 4.5 + level;
  w.FireScale_5 = 5.0;
  w.FireNetScale_5 = 5.5 + level;
  w.FireScaleCost_1 = w.FireDistanceCost_2 = w.FireWideCost_3 = w.FireScaleCost_4 = w.FireScaleCost_5 =
      n + "0";
  w.FirePower_1 = w.FirePower_2 = w.FirePower_3 = w.FirePower_4 = w.FirePower_5 = n + "K";
  w.FirePowerCost_1 = w.FirePowerCost_2 = w.FirePowerCost_3 = w.FirePowerCost_4 = w.FirePowerCost_5 = n + "M";
  return w;
}

inline LanguageStruct Text(int id) {
  std::string n = std::to_string(id);
  return {id, "en" + n, "cn" + n, "tc" + n, "ko" + n};
}

// The row type has to be named when the rows come as a braced list, since it cannot be deduced
// from one; a vector variable needs no type.
template <class T>
std::string Rows(const std::vector<T>& rows) {
  return engine::json::WriteTable(rows);
}

// Every table with a few rows that the tests can reason about.
inline std::map<std::string, std::string> DefaultTables() {
  std::map<std::string, std::string> t;
  t["MergeTarget"] = Rows<MergeTargetStruct>({Plane(1, 10, 2), Plane(2, 20, 2.5), Plane(3, 40, 3)});
  t["MergeGift"] = Rows<MergeGiftStruct>({{1, 30, "gift_1", 0}});
  // By row the bosses are 1, 2, 1 and the boss HP factors 3, 4, 5. The helper tests compute their
  // expected values from these numbers.
  t["Level"] = Rows<LevelStruct>(
      {Level(1, 1.0, 1.5, 2.0, 1, 3.0), Level(2, 1.1, 1.6, 2.1, 2, 4.0), Level(3, 1.2, 1.7, 2.2, 1, 5.0)});
  t["SubLevel"] = Rows<SubLevelStruct>({{1, {1, 11}}, {2, {2}}});
  // Cube 1 draws its HP from 2 to 4 times the rate; cube 2 has an empty range and so gets the
  // least HP.
  t["Cube"] = Rows<CubeStruct>({{1, "cube", "Cube/cube_1", 1, {2, 4}}, {2, "cube", "Cube/cube_2", 0, {}}});
  t["Item"] = Rows<ItemStruct>({{1, "item_1", 5}, {2, "item_2", 8}});
  t["GoldLevel"] = Rows<GoldLevelStruct>({{1, {1, 2}, 1.25, {2, 3}, 1.75, {}, 0.5, {1}, {1}}});
  t["BossConfig"] = Rows<BossConfigStruct>(
      {{1, {1}, "boss_1", 1, "b1"}, {2, {2}, "boss_2", 1, "b2"}, {3, {3}, "boss_3", 1, "b3"}});
  t["BossSkillConfig"] =
      Rows<BossSkillConfigStruct>({{7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  std::vector<LanguageStruct> texts;
  for (int id = 1; id <= 360; ++id) texts.push_back(Text(id));
  t["Language"] = Rows(texts);
  t["Vip"] = Rows<VipStruct>({{1, 0, 0, 0, 60, 0, 0}});
  // The IDs have gaps: 4 and 7 are scenes, while 5 is unknown.
  t["Scene"] = Rows<SceneStruct>({{1, "s1", 0, 0, 1, "", 5, "", ""},
                                  {4, "s4", 0, 0, 2, "", 5, "", ""},
                                  {7, "s7", 50, 0, 3, "", 5, "", ""}});
  t["EndlessLevel"] = Rows<EndlessLevelStruct>(
      {{1, {1, 2}, 1.5, 0, {}, {}, 0, {}, {}}, {2, {1, 2}, 2.5, 0, {}, {}, 0, {}, {}}});
  t["EndlessBestDistance"] = Rows<EndlessBestDistanceStruct>({{50, 100}});
  t["LuckDraw"] = Rows<LuckDrawStruct>({{1, "gold", 1, 1, 1, "p"}});
  t["Venom"] = Rows<VenomStruct>({{1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0}});
  t["VenomModuleBarrierCombine"] = Rows<VenomModuleBarrierCombineStruct>({});
  t["VenomModuleLevel"] = Rows<VenomModuleLevelStruct>(
      {{0, {}, {}, 1, 0, "1", 0, 0, 0, {}}, {1, {}, {}, 1, 0, "1", 0, 0, 0, {}}});
  t["VenomBossConfig"] = Rows<VenomBossConfigStruct>({});
  t["VenomBossSkillConfig"] = Rows<VenomBossSkillConfigStruct>({});
  t["Weapon"] = Rows<WeaponStruct>({Weapon(0, 1, 10, 10), Weapon(1, 3, 10, 10), Weapon(2, 5, 10, 10),
                                    Weapon(3, 7, 10, 10), Weapon(4, 9, 10, 10)});
  std::vector<WeaponLevelStruct> levels;
  for (int i = 0; i < 12; ++i) levels.push_back(WeaponLevel(i));
  t["WeaponLevel"] = Rows(levels);
  t["WeaponParamRate"] = Rows<WeaponParamRateStruct>({});
  t["DailyTask"] = Rows<DailyTaskStruct>({{1, "login", 1, "1"}});
  std::vector<MapStruct> maps;
  for (int i = 0; i < 11; ++i) maps.push_back({i + 1, {10, 20, 30}, {5, 10, 15}});
  t["Map"] = Rows(maps);
  return t;
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dir_.path();
    std::filesystem::create_directories(root_ / "Json");
    // Kept so that TearDown can give the process back the folder it had.
    previousRoot_ = engine::res::AssetsRoot();
    engine::res::SetAssetsRoot(root_);
    engine::SetDataDir(root_);
    tables_ = DefaultTables();
    WriteTables();
    ResetState();
    StartRun();
  }

  void TearDown() override {
    // The runtime goes first, while the folders and the state it may use are still in place.
    runtime_.reset();
    ResetState();
    engine::SetDataDir({});
    engine::res::SetAssetsRoot(previousRoot_);
  }

  // These classes hold state that outlives a fixture; without the reset a test would start with
  // the values left by the one before.
  static void ResetState() {
    GameGlobalData::ResetForTests();
    GamePrefsHelper::ResetForTests();
    GameDataHelper::ResetForTests();
    GameDataManager::ResetForTests();
    Tindrel::LanguageManager::ResetForTests();
    Tindrel::PlaneConfig::ResetForTests();
    ApplicationFacade::ResetForTests();
    LanguageConfig::ResetForTests();
  }

  // Replaces one table (name without "Json/") and forgets the loaded tables.
  void SetTable(const std::string& name, const std::string& json) {
    // Kept in the map as well, since each WriteTables call writes the whole set again.
    tables_[name] = json;
    WriteTables();
    GameGlobalData::ResetForTests();
  }
  void RemoveTable(const std::string& name) {
    tables_.erase(name);
    // WriteTables deletes nothing, so the file has to go here. The map entry goes too, or the next
    // SetTable would write the file back.
    std::filesystem::remove(root_ / "Json" / (name + ".json"));
    GameGlobalData::ResetForTests();
  }

  // A new run on the same store: the engine ends (closing the store), the state starts afresh.
  void Restart() {
    runtime_.reset();
    ResetState();
    StartRun();
  }
  void StartRun() {
    runtime_ = std::make_unique<engine::Runtime>();
    // The fixed seed makes the random draws repeat, and a Restart begins the same sequence again.
    runtime_->SetRandom(std::make_unique<engine::Random>(1234));
  }

  // Asks the current runtime at each call. After a Restart that is another runtime, so do not hold
  // the reference across one.
  static engine::PreferenceStore& Store() {
    return engine::Runtime::Current().Get<engine::PreferenceStore>();
  }

  TempDir dir_;
  std::filesystem::path root_;
  std::unique_ptr<engine::Runtime> runtime_;

 private:
  void WriteTables() {
    // Each stream is a temporary that closes at the end of its statement, so the text is written
    // out before the tables are read.
    for (auto& [name, json] : tables_) std::ofstream(root_ / "Json" / (name + ".json")) << json;
  }

  std::filesystem::path previousRoot_;
  std::map<std::string, std::string> tables_;
};

}  // namespace testdata

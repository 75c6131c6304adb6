// The asset check on broken copies of the shipped data: each break must fail the check with a line
// that names the file, the row and the field.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "support/RunCommand.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Both paths stand in double quotes because the command goes through a shell, which would split
// them at spaces.
CommandRun RunCheck(const fs::path& assets) {
  return RunCommand(std::string("\"") + VELMORA_ASSET_CHECK + "\" \"" + assets.string() + "\"");
}

// Each test gets its own copy of the Json folder, so a break never touches the shipped tables or
// the next test. Nothing but that folder is copied: the check has to be able to pass on the tables
// alone.
class AssetCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number in the name keeps test programs that run at the same time out of each
    // other's folders.
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("velmora_assets_" + std::to_string(seed()));
    fs::create_directories(dir_ / "Json");
    for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_ASSETS_DIR) / "Json")) {
      // copy_file throws when the target exists, so a clash of folder names fails the test instead
      // of mixing two copies.
      fs::copy_file(entry.path(), dir_ / "Json" / entry.path().filename());
    }
  }
  // Runs after a failed test as well, so the broken copy is gone afterwards and the check's
  // printed output is what remains to judge the failure by.
  void TearDown() override { fs::remove_all(dir_); }

  // Reads the table, lets the change work on it in memory and writes it back over the copy. The
  // result is one long line, which does no harm because the expected reports name rows by their
  // array index and not by text line.
  void Edit(const std::string& table, const std::function<void(json&)>& change) {
    fs::path path = dir_ / "Json" / (table + ".json");
    // The stream is a temporary and closes with this statement, before the same file is opened for
    // writing below.
    json doc = json::parse(std::ifstream(path));
    change(doc);
    std::ofstream(path) << doc.dump();
  }
  // Writes the text as it is, for content that Edit cannot produce because a dumped json value is
  // always well formed.
  void Replace(const std::string& table, const std::string& text) {
    std::ofstream(dir_ / "Json" / (table + ".json")) << text;
  }

  fs::path dir_;
};

// The baseline for the breaks: if the untouched copy failed, a status of 1 after an edit would
// prove nothing about that edit.
TEST_F(AssetCheckTest, ShippedCopyPasses) {
  CommandRun run = RunCheck(dir_);
  EXPECT_EQ(run.status, 0) << run.output;
}

// One way to spoil one table. The table is named without folder or extension, as Edit adds both,
// while the expected text carries the full Json/ path.
struct Break {
  const char* name;
  const char* table;
  std::function<void(json&)> change;
  const char* expected;  // the start of the failure line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Break.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const Break& b, std::ostream* os) {
  *os << b.name;
}

// Adds the parameter to the plain fixture, so TEST_F and TEST_P cases share the same copying,
// editing and clean-up.
class AssetCheckBreakTest : public AssetCheckTest, public ::testing::WithParamInterface<Break> {};

// Status and text are both needed: the status alone would also be 1 if the edit had set off a
// different rule. The text is searched for anywhere in the output, so other failures may be
// reported beside it.
TEST_P(AssetCheckBreakTest, FailsNamingFileRowAndField) {
  Edit(GetParam().table, GetParam().change);
  CommandRun run = RunCheck(dir_);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(GetParam().expected), std::string::npos) << run.output;
}

// Rows count from zero, so d[3] is reported as row 3. The cases lean on the shipped data: d.back()
// is expected as row 49, which needs 50 rows in MergeTarget, and one task added must make 9. An
// index must lie inside its table, since the json library would otherwise fill the gap with null
// rows and the case would test something else.
const Break kBreaks[] = {
    {"GrowthOfOne", "MergeTarget", [](json& d) { d[3]["GoldDistance"] = 1.0; },
     "Json/MergeTarget.json, row 3, field GoldDistance:"},
    {"EarningWithUnit", "MergeTarget", [](json& d) { d[5]["Earning"] = "1.2K"; },
     "Json/MergeTarget.json, row 5, field Earning:"},
    {"CostWithUnit", "MergeTarget", [](json& d) { d[7]["GoldCost"] = "40K"; },
     "Json/MergeTarget.json, row 7, field GoldCost:"},
    // The game refuses to start on these too: the same rule as at load.
    {"CostNoUnitNumber", "MergeTarget", [](json& d) { d[7]["GoldCost"] = "lots"; },
     "Json/MergeTarget.json, row 7, field GoldCost: \"lots\" is not a unit number text"},
    {"WeaponPowerNoUnitNumber", "WeaponLevel", [](json& d) { d[3]["FirePower_2"] = "2,5K"; },
     "Json/WeaponLevel.json, row 3, field FirePower_2: \"2,5K\" is not a unit number text"},
    {"MissingField", "MergeTarget", [](json& d) { d[2].erase("PrefabeName"); },
     "Json/MergeTarget.json, row 2, field PrefabeName:"},
    {"WrongType", "Item", [](json& d) { d[4]["Time"] = "eight"; }, "Json/Item.json, row 4, field Time:"},
    {"TopPlaneMerges", "MergeTarget", [](json& d) { d.back()["MergeID"] = 51; },
     "Json/MergeTarget.json, row 49, field MergeID:"},
    {"BrokenMergeChain", "MergeTarget", [](json& d) { d[10]["MergeID"] = 13; },
     "Json/MergeTarget.json, row 10, field MergeID:"},
    {"PrefabWithoutResourceId", "MergeTarget", [](json& d) { d[0]["PrefabeName"] = "Plane/plane"; },
     "Json/MergeTarget.json, row 0, field PrefabeName:"},
    {"TooManySlots", "MergeTarget", [](json& d) { d[30]["UnLockPlace"] = 1; },
     "Json/MergeTarget.json, field UnLockPlace:"},
    {"ModuleOutOfRange", "SubLevel", [](json& d) { d[10]["Levels"] = {134}; },
     "Json/SubLevel.json, row 10, field Levels:"},
    {"LostLineBreak", "Language", [](json& d) { d[68]["TC"] = "no break"; },
     "Json/Language.json, row 68, field TC:"},
    {"GapInTextIds", "Language", [](json& d) { d[100]["ID"] = 500; },
     "Json/Language.json, row 100, field ID:"},
    {"WeaponIdText", "Weapon", [](json& d) { d[2]["ID"] = "7"; }, "Json/Weapon.json, row 2, field ID:"},
    {"ShowValueOffSplits", "Venom", [](json& d) { d[7]["ShowValue"] = 3; },
     "Json/Venom.json, row 7, field ShowValue:"},
    {"DivideIdSameDivisions", "Venom", [](json& d) { d[8]["DivideID"] = 9; },
     "Json/Venom.json, row 8, field DivideID:"},
    {"DefaultSceneSold", "Scene", [](json& d) { d[3]["Cost"] = 50.0; },
     "Json/Scene.json, row 3, field Cost:"},
    {"BorderCubeMoved", "Cube", [](json& d) { d[16]["PrefabeName"] = "Cube/cube_common_7"; },
     "Json/Cube.json, row 16, field PrefabeName:"},
    {"VirusIdWithZeroHp", "VenomModuleBarrierCombine", [](json& d) { d[0]["VenomIDs"][2] = 5; },
     "Json/VenomModuleBarrierCombine.json, row 0, field VenomIDs:"},
    {"WrongBossType", "VenomBossConfig", [](json& d) { d[2]["BossType"] = 4; },
     "Json/VenomBossConfig.json, row 2, field BossType:"},
    {"DropWithoutWeights", "Level", [](json& d) { d[4]["Item1Weight"] = json::array(); },
     "Json/Level.json, row 4, field Item1Weight:"},
    {"TooFewLevels", "Level", [](json& d) { d.get_ref<json::array_t&>().resize(95); },
     "Json/Level.json: has 95 rows"},
    {"TooFewWeaponLevels", "WeaponLevel", [](json& d) { d.get_ref<json::array_t&>().resize(30); },
     "Json/WeaponLevel.json: needs more rows"},
    {"NineTasks", "DailyTask", [](json& d) { d.push_back(d[0]); }, "Json/DailyTask.json: has 9 rows"},
    {"MapStepsFall", "Map", [](json& d) { d[3]["KillCount"][2] = 1; },
     "Json/Map.json, row 3, field KillCount:"},
};

INSTANTIATE_TEST_SUITE_P(Tables, AssetCheckBreakTest, ::testing::ValuesIn(kBreaks),
                         [](const ::testing::TestParamInfo<Break>& param) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits and underscores.
                           return std::string(param.param.name);
                         });

// The text stops in the middle of an object, so parsing fails before there is any row or field to
// name; the report can give only the file.
TEST_F(AssetCheckTest, TextThatIsNoJsonNamesTheFile) {
  Replace("Map", "[{\"Type\": 0,");
  CommandRun run = RunCheck(dir_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Json/Map.json: table Json/Map: not valid JSON"), std::string::npos)
      << run.output;
}

// A missing table counts as a failed check with status 1, the same as a broken one, and not as a
// bad argument.
TEST_F(AssetCheckTest, MissingTableNamesTheFile) {
  fs::remove(dir_ / "Json" / "Vip.json");
  CommandRun run = RunCheck(dir_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Json/Vip.json: missing or unreadable"), std::string::npos) << run.output;
}

// Needs no copied tables, hence no fixture. Status 2 tells a wrong call apart from data that fails
// the check, which gives 1.
TEST(AssetCheckArguments, FolderWithoutTablesIsABadArgument) {
  CommandRun run = RunCheck(fs::temp_directory_path() / "velmora_no_such_assets");
  EXPECT_EQ(run.status, 2) << run.output;
}

}  // namespace

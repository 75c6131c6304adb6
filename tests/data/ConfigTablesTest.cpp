/*
 * Checks how the configuration tables get from their JSON files into GameGlobalData: they are read
 * together on first use, kept until a reset, and refused when one of them is broken. Tests change
 * a table through the fixture, which rewrites the files and forgets the loaded rows, so the next
 * accessor or LoadTables call reads again. A failure shows both as a thrown TableError and as a
 * log entry, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataFixture.h"
#include "engine/log/Log.h"

using testdata::DataTest;
using G = GameGlobalData;

namespace {

class ConfigTables : public DataTest {};

// Asking for one table loads them all, which is why TablesLoaded is checked on each side of the
// first accessor call. VenomBossConfig may be empty, while an empty MergeTarget is refused in the
// NoRows case below.
TEST_F(ConfigTables, LoadAllTwentyFiveOnFirstUseWithTheirFieldNames) {
  EXPECT_FALSE(G::TablesLoaded());
  const auto& planes = G::mergeTargetJson();
  EXPECT_TRUE(G::TablesLoaded());
  ASSERT_EQ(planes.size(), 3u);
  EXPECT_EQ(planes[1].PrefabeName, "Aircraft_102");
  EXPECT_EQ(G::LanguageJson().size(), 360u);
  EXPECT_EQ(G::WeaponLevelConfig().size(), 12u);
  EXPECT_EQ(G::MapConfig().size(), 11u);
  EXPECT_TRUE(G::VenomBossConfig().empty());
}

TEST_F(ConfigTables, ReadTheMisspelledKeysOfTheFileFormat) {
  SetTable("Vip", R"([{"ID":1,"level":2,"video":3,"earing":15,"offline":120,"diamond":5,"place":1}])");
  SetTable("VenomModuleLevel",
           R"([{"Type":1,"CombineIDs":[1],"InitPos":[0.5],"BgID":2,"ShowBound":0,"RedVaule":"1.5K",)"
           R"("ItemsDropNum1":1,"ItemsDropNum2":2,"ItemsDropNum3":3,"ItemsDropWeight":[1,2]}])");
  EXPECT_EQ(G::VipJson()[0].earing, 15);
  EXPECT_EQ(G::venomModuleLevelConifg()[0].RedVaule, "1.5K");
}

struct BrokenTable {
  const char* name;
  const char* table;
  // A std::string rather than a literal pointer, since one case builds its text with Rows.
  std::string json;
  const char* expectInMessage;  // besides the table's resource
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the struct's bytes.
void PrintTo(const BrokenTable& b, std::ostream* os) {
  *os << b.name;
}

class ConfigTableErrors : public DataTest, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(ConfigTableErrors, StopLoadingNamingTheFileRowAndField) {
  const BrokenTable& c = GetParam();
  SetTable(c.table, c.json);
  engine::log::LogCapture log;
  try {
    G::LoadTables();
    // FAIL returns from the test body, so the checks after the catch run when the load was
    // refused.
    FAIL() << "a broken table loaded";
  } catch (const engine::json::TableError& e) {
    EXPECT_EQ(e.resource(), std::string("Json/") + c.table);
    EXPECT_NE(std::string(e.what()).find(c.expectInMessage), std::string::npos) << e.what();
  }
  EXPECT_FALSE(G::TablesLoaded());
  EXPECT_TRUE(log.Contains(std::string(c.table) + ".json")) << "the log names the file";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ConfigTableErrors,
    ::testing::Values(
        BrokenTable{"NotJson", "Level", "[{\"ID\":1}", "not valid JSON"},
        BrokenTable{"WrongType", "Item",
                    R"([{"ID":1,"PrefabName":"a","Time":1},{"ID":2,"PrefabName":"b","Time":"x"}])",
                    "row 1, field Time"},
        BrokenTable{"MissingField", "Item", R"([{"ID":1,"PrefabName":"a"}])", "row 0, field Time"},
        BrokenTable{"NoRows", "MergeTarget", "[]", "no rows"},
        BrokenTable{"NotAnArray", "Weapon", "{}", "not an array"},
        // Read as a unit number only when a price is shown: refused at load, not later in play.
        BrokenTable{"GoldCostNoUnitNumber", "MergeTarget",
                    testdata::Rows<MergeTargetStruct>({testdata::Plane(1, 10, 2),
                                                       [] {
                                                         // The second row of the table, which the error
                                                         // message counts from zero as row 1.
                                                         MergeTargetStruct p = testdata::Plane(2, 20, 2.5);
                                                         p.GoldCost = "1.5Q";
                                                         return p;
                                                       }()}),
                    "row 1, field GoldCost: \"1.5Q\" is not a unit number text"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ConfigTables, MissingTableStopsLoadingNamingIt) {
  RemoveTable("EndlessBestDistance");
  engine::log::LogCapture log;
  EXPECT_THROW(G::LoadTables(), engine::json::TableError);
  EXPECT_TRUE(log.Contains("EndlessBestDistance"));
}

TEST_F(ConfigTables, AreReadOnceARunUntilAResetMakesTheNextUseReadTheFilesAgain) {
  EXPECT_EQ(G::itemJson().size(), 2u);
  EXPECT_EQ(G::WeaponConfig().size(), 5u);
  // The files change under a running game: it keeps what it read.
  std::ofstream(root_ / "Json" / "Item.json") << R"([{"ID":1,"PrefabName":"a","Time":1}])";
  // This text cannot be loaded, so if a call before the reset read the files again, it would
  // throw.
  std::ofstream(root_ / "Json" / "Weapon.json") << "not a table";
  EXPECT_EQ(G::itemJson().size(), 2u);
  G::LoadTables();
  EXPECT_EQ(G::itemJson().size(), 2u) << "loading again reads nothing";
  EXPECT_EQ(G::WeaponConfig().size(), 5u);
  G::ResetForTests();
  EXPECT_FALSE(G::TablesLoaded());
  // The next use reads every table, so the Weapon file has to be valid again before Item can be
  // read.
  std::ofstream(root_ / "Json" / "Weapon.json") << testdata::DefaultTables()["Weapon"];
  EXPECT_EQ(G::itemJson().size(), 1u) << "read again after the reset";
  EXPECT_EQ(G::itemJson()[0].PrefabName, "a");
}

}  // namespace

/*
 * Checks the built-in table of level modules: how ids map to grids, the contents of a few chosen
 * grids, and the shape they share. The expected rows and counts are written out, so an edit to the
 * modules has to be matched here.
 */
#include "data/LevelModConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using Row = LevelModConfig::Row;

// Ids run from 1 to 133 while the list starts at 0, so MOD_100 sits at index 99. Comparing data()
// pointers shows that the very same rows are returned, not equal ones.
TEST(LevelModConfigTest, ModuleIdsAddressTheListFromOne) {
  EXPECT_EQ(LevelModConfig::Get(1).data(), LevelModConfig::MOD_1.data());
  EXPECT_EQ(LevelModConfig::Get(133).data(), LevelModConfig::MOD_133.data());
  EXPECT_EQ(LevelModConfig::configList[99].data(), LevelModConfig::MOD_100.data());
  EXPECT_THROW(LevelModConfig::Get(0), std::out_of_range);
  EXPECT_THROW(LevelModConfig::Get(134), std::out_of_range);
}

TEST(LevelModConfigTest, DesignedModulesHoldTheirRows) {
  auto mod1 = LevelModConfig::MOD_1;
  // Stops the test on a wrong size, before the rows are indexed.
  ASSERT_EQ(mod1.size(), 2u);
  EXPECT_EQ(mod1[0], (Row{1, 1, 1, 1, 1}));
  auto mod11 = LevelModConfig::MOD_11;
  ASSERT_EQ(mod11.size(), 10u);
  EXPECT_EQ(mod11[3], (Row{5, 4, 3, 3, 2}));
  auto mod100 = LevelModConfig::MOD_100;
  ASSERT_EQ(mod100.size(), 4u);
  EXPECT_EQ(mod100[1], (Row{2, 2, 11, 2, 2}));
  EXPECT_EQ(LevelModConfig::MOD_133.size(), 15u);
}

TEST(LevelModConfigTest, EveryModuleEndsWithTheBorderRowAndKeepsTheShapes) {
  const Row border{-1, -1, LevelModConfig::kBorderCube, -1, -1};
  int twoRows = 0;
  std::size_t largest = 0;
  for (const auto& grid : LevelModConfig::configList) {
    // One row of content plus the border row is the least a module can have.
    ASSERT_GE(grid.size(), 2u);
    EXPECT_EQ(grid.back(), border);
    // The comparison adds 1 or 0, counting modules with a single content row.
    twoRows += grid.size() == 2;
    largest = std::max(largest, grid.size());
  }
  EXPECT_EQ(twoRows, 36);
  EXPECT_EQ(largest, 26u);
  EXPECT_EQ(LevelModConfig::MOD_123.size(), 26u);
}

}  // namespace

// The game's own tables under assets/ load into the records and start a first run.
#include <gtest/gtest.h>

#include "core/LanguageConfig.h"
#include "core/LanguageManager.h"
#include "data/GameDataHelper.h"
#include "data/GameDataManager.h"
#include "data/GameGlobalData.h"
#include "data/GamePrefsHelper.h"
#include "engine/Runtime.h"
#include "engine/settings/DataDir.h"
#include "support/TempDir.h"

namespace {

using G = GameGlobalData;

TEST(ShippedData, StartsAFirstRun) {
  // Declared outside the inner block so that the directory outlives the runtime and the save made
  // in it.
  TempDir dataDir;
  engine::SetDataDir(dataDir.path());
  // There is no fixture here, so the test itself clears what earlier tests left in the static
  // state.
  G::ResetForTests();
  GamePrefsHelper::ResetForTests();
  {
    engine::Runtime run;
    // Everything below reads the tables, so a failed load ends the test at once.
    ASSERT_NO_THROW(G::LoadTables());
    EXPECT_GE(G::levelJson().size(), 100u);
    EXPECT_EQ(G::WeaponConfig().size(), 5u);
    EXPECT_EQ(G::MapConfig().size(), 11u);
    // Carries the first-run defaults into the static fields: gold goes from 0 to 1000, and
    // WeaponID from 0 to -1, no weapon chosen.
    GameDataManager::Instance().InitData();
    EXPECT_DOUBLE_EQ(G::gold, 1000);
    EXPECT_EQ(G::unlockID, 1);
    EXPECT_EQ(G::WeaponID, -1);
    EXPECT_EQ(G::WeaponRangeLevels.size(), 5u);
    GameDataHelper::Instance().SetTotalLevelProgress(0);
    EXPECT_GT(G::levelTotalProgress, 0);

    Tindrel::LanguageManager::Instance().systemLanguage = engine::SystemLanguage::English;
    Tindrel::LanguageManager::Instance().Init();
    EXPECT_EQ(LanguageConfig::result_title, "Level {0}");
    EXPECT_FALSE(LanguageConfig::purchase_allDiamondCountAdd.empty());
    // Looks for a backslash followed by n as two characters, which must not reach the displayed
    // text.
    EXPECT_EQ(LanguageConfig::goldLevel_MainContext1.find("\\n"), std::string::npos);
    GameDataManager::Instance().SaveData();
  }
  // Runs after the block has destroyed the runtime, so later tests start without this test's state
  // or its directory.
  G::ResetForTests();
  GamePrefsHelper::ResetForTests();
  Tindrel::LanguageManager::ResetForTests();
  LanguageConfig::ResetForTests();
  engine::SetDataDir({});
}

}  // namespace

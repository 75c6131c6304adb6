// The order start-up gives the saved game: the board's save first, the features (airdrops, earning
// buffs, the daily features, auto-merge, the interstitial time stamps, the weapon upgrade counters)
// between the run state and the map, as every test program and the game install it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDataManager.h"
#include "startup/SaveSteps.h"

namespace {

TEST(SaveSteps, StartUpPlacesTheFeaturesInTheGamesOrderOnce) {
  const std::vector<std::string> order = {"board",
                                          "mirror",
                                          "run state",
                                          "airdrops",
                                          "earning buffs",
                                          "daily",
                                          "auto-merge",
                                          "interstitial time stamps",
                                          "weapon upgrade counters",
                                          "map"};
  GameDataManager::ResetForTests();
  EXPECT_EQ(GameDataManager::Instance().StepNames(), order) << "a manager made after a reset";
  startup::InstallSaveSteps();
  EXPECT_EQ(GameDataManager::Instance().StepNames(), order) << "installing again adds nothing";
  GameDataManager::ResetForTests();
}

}  // namespace

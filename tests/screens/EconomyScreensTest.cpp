// The economy opens these screens by name, as it stands below them: the names must be the ones the
// screens are registered under.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UIViewManager.h"
#include "economy/EconomyScreens.h"
#include "screens/idle/IdleViews.h"

namespace {

TEST(EconomyScreens, TheNamesTheEconomyOpensAreTheRegisteredOnes) {
  struct Case {
    std::string name, registered;
  };
  const Case cases[] = {
      {economy_screens::kGoldExchange, UIViewManager::KeyOf<GoldExchangeView>()},
      {economy_screens::kNewPlane, UIViewManager::KeyOf<NewPlaneView>()},
      {economy_screens::kPlaneUp, UIViewManager::KeyOf<PlaneUpView>()},
      {economy_screens::kGrade, UIViewManager::KeyOf<GradeView>()},
      {economy_screens::kRewardTip, UIViewManager::KeyOf<RewardTipView>()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, c.registered);
}

}  // namespace

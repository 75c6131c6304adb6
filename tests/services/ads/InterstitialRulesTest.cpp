// The interstitial gates and counts, with adverts in test mode (always loaded) and a clock the test
// moves.
#include <gtest/gtest.h>

#include "core/base/GameUtils.h"
#include "services/ServicesFixture.h"
#include "services/VideoCommand.h"

class InterstitialRules : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    AdManager::Instance().isTest = true;
  }
  InterstitialAdSManager& inter() { return InterstitialAdSManager::Instance(); }
  // venomLevelID counts from zero, so level 6 is stored as 5.
  void SetLevelNumber(int n) { GameGlobalData::venomLevelID = n - 1; }
  // Sends the closing notice directly, so the rules are tested without a video being shown.
  void RewardedVideoClosed(bool isReward) {
    ApplicationFacade::Instance().SendNotification("Video_Close", VideoCloseBody{"v1", isReward});
  }
};

TEST_F(InterstitialRules, TheBattleGateWaitsForLevelCountAndSpacing) {
  struct Case {
    int level, shown;
    double sinceLast;  // seconds since the last interstitial; < 0: clock not started
    bool open;
  };
  // The wait fits 60 seconds plus 15 for each interstitial already shown: after one, 74 seconds
  // are too few and 75 enough, and after three 105 are enough. A fourth shuts the gate even after
  // 1000 seconds.
  const Case cases[] = {
      {5, 0, 100, false}, {6, 0, 59, false}, {6, 0, 60, true},    {6, 1, 74, false},
      {6, 1, 75, true},   {6, 3, 105, true}, {6, 4, 1000, false}, {6, 0, -1, false},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh manager; otherwise the last case, which sets no timestamp,
    // would inherit the clock of the case before it.
    InterstitialAdSManager::ResetForTests();
    SetLevelNumber(c.level);
    inter().intTimes = c.shown;
    if (c.sinceLast >= 0) inter().timestamp = GameUtils::GetCurrentTime() - c.sinceLast;
    EXPECT_EQ(inter().CanShowInBattle(), c.open) << "level " << c.level << " shown " << c.shown;
  }
}

TEST_F(InterstitialRules, AtLowLevelsNoGateOpensAndTheClockStaysStopped) {
  SetLevelNumber(5);
  EXPECT_FALSE(inter().CanShowInBattle());
  EXPECT_FALSE(inter().CanShowInGoldLv());
  // Zero means that the clock has not started. A gate refused for the level leaves it so, while
  // the same question at level 6 starts it.
  EXPECT_EQ(inter().timestamp, 0);
  SetLevelNumber(6);
  EXPECT_FALSE(inter().CanShowInBattle()) << "the first test only starts the clock";
  EXPECT_EQ(inter().timestamp, GameUtils::GetCurrentTime());
}

TEST_F(InterstitialRules, ARewardedVideoAtALowLevelStartsTheClockForTheGoldGate) {
  SetLevelNumber(3);
  RewardedVideoClosed(true);
  EXPECT_EQ(inter().timestamp, GameUtils::GetCurrentTime());
  EXPECT_EQ(inter().curCloseUIViewTimes, 1);
  // The limit is inclusive: 59 seconds are too few and exactly 60 open the gate.
  clock().Advance(59);
  EXPECT_FALSE(inter().CanShowInGoldLv());
  clock().Advance(1);
  EXPECT_TRUE(inter().CanShowInGoldLv());
}

TEST_F(InterstitialRules, AVideoWithoutTheRewardLeavesTheClockAndTheCount) {
  RewardedVideoClosed(false);
  EXPECT_EQ(inter().timestamp, 0);
  EXPECT_EQ(inter().curCloseUIViewTimes, 0);
}

TEST_F(InterstitialRules, TheUpgradeGateSkipsSomePlaneLevels) {
  struct Case {
    int unlock;
    bool open;
  };
  // Planes up to 5 are shut out and so is 7. The clock stands at zero here, which keeps the battle
  // gate shut but not this one.
  const Case cases[] = {{4, false}, {5, false}, {6, true},  {7, false},
                        {8, true},  {9, true},  {10, true}, {11, true}};
  for (const auto& c : cases) {
    GameGlobalData::unlockID = c.unlock;
    EXPECT_EQ(inter().CanShowInUpgrade(), c.open) << "plane " << c.unlock << ", clock not started";
  }
  GameGlobalData::unlockID = 9;
  inter().ResetTimestamp();
  // Once the clock runs, the upgrade gate has a spacing of its own, 40 seconds.
  clock().Advance(39);
  EXPECT_FALSE(inter().CanShowInUpgrade());
  clock().Advance(1);
  EXPECT_TRUE(inter().CanShowInUpgrade());
}

TEST_F(InterstitialRules, TheTenthCountedScreenCloseShowsOneShortlyAfter) {
  GameGlobalData::unlockID = 5;
  SetLevelNumber(6);
  inter().ResetTimestamp();
  clock().Advance(40);
  for (int i = 0; i < 9; ++i) inter().CanShowClickView();
  // Any delayed show would have come up within these frames, so the zero below means that nine
  // closes ask for none.
  rt->StepFrames(3);
  EXPECT_EQ(inter().intTimes, 0);
  EXPECT_EQ(inter().curCloseUIViewTimes, 9);
  inter().CanShowClickView();
  EXPECT_EQ(inter().intTimes, 0) << "shown 0.02 s later";
  rt->StepFrames(3);
  EXPECT_EQ(inter().intTimes, 1);
  EXPECT_EQ(inter().curCloseUIViewTimes, 0);
}

TEST_F(InterstitialRules, ClosesAreNotCountedBeforePlaneFive) {
  GameGlobalData::unlockID = 4;
  for (int i = 0; i < 20; ++i) inter().CanShowClickView();
  EXPECT_EQ(inter().curCloseUIViewTimes, 0);
}

TEST_F(InterstitialRules, AShownInterstitialIsCountedAndRestartsTheSpacing) {
  AnalyzeSdk::Instance().Init("um", "desktop");
  inter().curCloseUIViewTimes = 7;
  EXPECT_TRUE(inter().ShowInterstitialAds("battle"));
  EXPECT_EQ(inter().intTimes, 1);
  EXPECT_EQ(inter().timestamp, GameUtils::GetCurrentTime());
  EXPECT_EQ(inter().curCloseUIViewTimes, 0);
  bool reported = false;
  for (auto& j : AnalyticsLines())
    if (j.value("event", "") == "ShowInterstitial") {
      reported = true;
      // Parameters are written as strings, and the number already includes the interstitial being
      // reported.
      EXPECT_EQ(j["params"]["times"], "1");
      EXPECT_EQ(j["params"]["path"], "battle");
    }
  EXPECT_TRUE(reported);
}

TEST_F(InterstitialRules, AfterFourInterstitialsEveryGateStaysShut) {
  // The level, the plane and the long wait below satisfy every other condition, so only the count
  // of four can keep the gates shut.
  SetLevelNumber(50);
  GameGlobalData::unlockID = 20;
  // No time passes between these shows: ShowInterstitialAds does not check the spacing, which is
  // the business of the gates.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(inter().ShowInterstitialAds("battle"));
  clock().Advance(10000);
  EXPECT_FALSE(inter().CanShowInBattle());
  EXPECT_FALSE(inter().CanShowInGoldLv());
  EXPECT_FALSE(inter().CanShowInUpgrade());
  inter().curCloseUIViewTimes = 50;
  inter().CanShowClickView();
  rt->StepFrames(3);
  EXPECT_EQ(inter().intTimes, 4);
}

TEST_F(InterstitialRules, NothingLoadedChangesNothing) {
  AdManager::Instance().isTest = false;  // no adapter, nothing started
  // A count other than zero, because a show would reset it and the test has to notice that.
  inter().curCloseUIViewTimes = 3;
  EXPECT_FALSE(inter().ShowInterstitialAds("battle"));
  EXPECT_EQ(inter().intTimes, 0);
  EXPECT_EQ(inter().timestamp, 0);
  EXPECT_EQ(inter().curCloseUIViewTimes, 3);
}

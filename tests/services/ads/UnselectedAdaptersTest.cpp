// The two adapters kept beside the one in use drive the same simulated network; with them a watched
// video is reported only as a plain close, which answers no screen.
#include <gtest/gtest.h>

#include "services/ServicesFixture.h"
#include "services/ads/AdInterAction.h"
#include "services/ads/AdVideoAction.h"

class UnselectedAdapter : public ServicesFixture, public ::testing::WithParamInterface<int> {
 protected:
  void Pump() {
    for (int i = 0; i < 4; ++i) {
      network().WaitIdle();
      rt->StepFrames(1);
    }
  }
};

TEST_P(UnselectedAdapter, AWatchedVideoNeverAnswersTheScreen) {
  int type = GetParam();
  network().Configure({1.0, 0.0, false, false, true});
  auto& ads = AdManager::Instance();
  ads.InitSdk("app", "secret", GameGlobalData::AD_CHANNEL, "um");
  ads.InitInterstitial<AdInterAction>({"201"});
  ads.InitVideo<AdVideoAction>({"101", "102"});
  bool started = false;
  ads.CreateSDK(type, [&](bool ok, const std::string&) { started = ok; });
  EXPECT_TRUE(started) << "answered at once";
  GameGlobalData::InitAd = started;
  Pump();
  ASSERT_TRUE(ads.IsLoad("101", "shopbuy"));

  int answers = 0;
  ads.ShowVideo("101", "shopbuy", [&](bool) { ++answers; });
  Pump();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(notices->Count("Video_Close"), 0);
  EXPECT_EQ(InterstitialAdSManager::Instance().timestamp, 0);
  EXPECT_TRUE(ads.IsLoad("101", "shopbuy")) << "the placement is requested again after its close";
}

INSTANTIATE_TEST_SUITE_P(Threaded, UnselectedAdapter,
                         ::testing::Values(AdManager::TYPE_IRON_SOURCE, AdManager::TYPE_PELLOW_SDK));

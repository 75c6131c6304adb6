/*
 * Checks that an advert account is put together from the settings file and an environment
 * variable, and that it is incomplete without settings or once one value is emptied.
 */
#include <gtest/gtest.h>

#include "services/ServicesFixture.h"
#include "services/ads/AdAccount.h"

class AdAccountSettings : public ServicesFixture {};

TEST_F(AdAccountSettings, TheAccountComesFromTheFileAndTheEnvironment) {
  std::ofstream(dir.path() / "settings.json")
      << R"({"adAppKey": "a1", "adAppSecret": "s1", "adInterstitial": "i1",
                                                    "adVideo": "v1", "analyticsKey": "u1"})";
  ScopedEnv video2("VELMORA_AD_VIDEO2", "v2");
  // Made again once both sources are in place, since the runtime from SetUp predates them.
  rt = std::make_unique<engine::Runtime>();
  AdAccount a = AdAccount::FromSettings();
  EXPECT_EQ(a.appKey, "a1");
  EXPECT_EQ(a.video2, "v2");
  EXPECT_EQ(a.analyticsChannel, "desktop");
  EXPECT_TRUE(a.complete());
  a.video2.clear();
  EXPECT_FALSE(a.complete()) << "without every advert value the SDKs stay off";
}

TEST_F(AdAccountSettings, NoSettingsMeansNoAccount) {
  EXPECT_FALSE(AdAccount::FromSettings().complete());
}

#include <gtest/gtest.h>

#include <string>

#include "core/audio/VibrateAndroid.h"
#include "core/audio/VibrateUtil.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/device/DesktopBridge.h"
#include "engine/device/Vibrator.h"

using Request = engine::device::Vibrator::Request;
using Requests = std::vector<Request>;

namespace {

class Vibration : public ::testing::Test {
 protected:
  Vibration() {
    VibrateUtil::ResetForTests();
    VibrateAndroid::ResetForTests();
    GameGlobalData::IsShake = true;
    device().osDescription = "Android OS 10 / API-29 (QKQ1.190825.002)";
    rt.StepSeconds(1.0);  // past the channels' first interval
  }
  ~Vibration() override {
    GameGlobalData::IsShake = false;
    VibrateAndroid::ResetForTests();
  }
  engine::device::Vibrator& device() { return rt.Get<engine::device::Vibrator>(); }

  engine::Runtime rt;
};

const Request kLight{{15}, {255}, -1};
const Request kMedium{{30}, {255}, -1};
const Request kHeavy{{300}, {255}, -1};

}  // namespace

TEST_F(Vibration, EachChannelLetsOneVibrationThroughPerFiftyMilliseconds) {
  VibrateUtil::Light();
  rt.StepSeconds(0.02);
  VibrateUtil::Medium();  // its own channel
  rt.StepSeconds(0.01);
  VibrateUtil::Light();  // 0.03 s after the first
  EXPECT_EQ(device().requests(), (Requests{kLight, kMedium}));
  rt.StepSeconds(0.03);
  VibrateUtil::Light();
  EXPECT_EQ(device().requests().size(), 3u) << "0.06 s after the first";
}

TEST_F(Vibration, HeavyAndTheDelayedLightShareAChannel) {
  VibrateUtil::Heavy();
  rt.StepSeconds(0.03);
  VibrateUtil::LightDelay();
  EXPECT_EQ(device().requests(), Requests{kHeavy});
  rt.StepSeconds(0.05);
  VibrateUtil::LightDelay();
  EXPECT_EQ(device().requests(), (Requests{kHeavy, kLight}));
}

TEST_F(Vibration, GameTimeCountsNotRealTime) {
  VibrateUtil::Light();
  rt.time().SetTimeScale(0);
  rt.StepSeconds(1.0);
  VibrateUtil::Light();
  EXPECT_EQ(device().requests().size(), 1u) << "a paused game has moved no time on";
  rt.time().SetTimeScale(1);
}

TEST_F(Vibration, WithVibrationOffOnlyTheDirectCallsGoOut) {
  GameGlobalData::IsShake = false;
  VibrateUtil::Light();
  VibrateUtil::Medium();
  VibrateUtil::Heavy();
  VibrateUtil::LightDelay();
  EXPECT_TRUE(device().requests().empty());
  EXPECT_FALSE(VibrateUtil::IsCan(0));

  VibrateUtil::ShowVibratorNoDelay(15);  // after a merge
  VibrateUtil::ShowVibrator({0, 100, 50, 100});
  VibrateUtil::CancelVibrator();
  using Kind = engine::device::Vibration::Kind;
  const auto& calls = rt.Get<engine::device::DesktopBridge>().vibrations();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::NoDelay);
  EXPECT_EQ(calls[0].millis, std::vector<long long>{15});
  EXPECT_EQ(calls[1].kind, Kind::Pattern);
  EXPECT_EQ(calls[1].millis, (std::vector<long long>{0, 100, 50, 100}));
  EXPECT_EQ(calls[2].kind, Kind::Cancel);
}

TEST_F(Vibration, AnUnknownChannelIsRefused) {
  EXPECT_FALSE(VibrateUtil::IsCan(-1));
  EXPECT_FALSE(VibrateUtil::IsCan(3));
  EXPECT_TRUE(VibrateUtil::IsCan(2));
}

TEST_F(Vibration, EachHapticKindPlaysItsEffectWithStrengthsFromLevel26) {
  struct Case {
    VibrateTypes kind;
    Request newer;  // API level 26 and later
    Request older;  // before: durations and timings alone
  };
  const Case cases[] = {
      {VibrateTypes::Selection, kLight, {{15}, {}, -1}},
      {VibrateTypes::LightImpact, kLight, {{15}, {}, -1}},
      {VibrateTypes::LightMoveImpact, kLight, {{15}, {}, -1}},
      {VibrateTypes::MediumImpact, kMedium, {{30}, {}, -1}},
      {VibrateTypes::HeavyImpact, kHeavy, {{300}, {}, -1}},
      {VibrateTypes::Success, {{0, 15, 15, 300}, {0, 255, 0, 255}, -1}, {{0, 15, 15, 300}, {}, -1}},
      {VibrateTypes::Warning, {{0, 300, 15, 30}, {0, 255, 0, 255}, -1}, {{0, 300, 15, 30}, {}, -1}},
      {VibrateTypes::Failure,
       {{0, 30, 15, 30, 15, 300, 15, 15}, {0, 255, 0, 255, 0, 255, 0, 255}, -1},
       {{0, 30, 15, 30, 15, 300, 15, 15}, {}, -1}},
  };
  for (const char* os : {"Android OS 10 / API-29 (QKQ1)", "Android OS 7.1 / API-25 (NMF26X)"}) {
    VibrateAndroid::ResetForTests();
    device().osDescription = os;
    bool newer = std::string(os).find("API-29") != std::string::npos;
    for (const Case& c : cases) {
      device().ClearRequests();
      VibrateAndroid::Haptic(c.kind);
      EXPECT_EQ(device().requests(), Requests{newer ? c.newer : c.older})
          << os << " kind " << static_cast<int>(c.kind);
    }
  }
  device().ClearRequests();
  VibrateAndroid::Haptic(static_cast<VibrateTypes>(42));
  EXPECT_TRUE(device().requests().empty());
}

TEST(VibrateApiLevel, TheLevelIsReadDefensivelyFromThePlatformsDescription) {
  struct Case {
    const char* description;
    int level;
  };
  for (const Case& c :
       {Case{"Android OS 10 / API-29 (QKQ1.190825.002)", 29}, Case{"API-2", 2}, Case{"API-300123", 300},
        Case{"Android OS 4.4 / API-19", 19}, Case{"", 0}, Case{"Desktop", 0}, Case{"-", 0}, Case{"x-abc", 0},
        Case{"a-b-29", 0}, Case{"API- 29", 29}, Case{"API-  x", 0}}) {
    EXPECT_EQ(VibrateAndroid::ParseApiLevel(c.description), c.level) << '"' << c.description << '"';
  }
}

TEST_F(Vibration, TheLevelIsReadOnceAndKept) {
  EXPECT_EQ(VibrateAndroid::SdkVersion(), 29);
  device().osDescription = "Android OS 7.1 / API-25";
  EXPECT_EQ(VibrateAndroid::SdkVersion(), 29);
}

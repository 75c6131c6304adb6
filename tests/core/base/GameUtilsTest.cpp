#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "core/base/GameUtils.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "support/TempDir.h"

namespace {

TEST(GameUtils, FloatToUnit) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {0.5f, "0"},
      {0.000001f, "0"},  // tiny values print in scientific form but are floored like any other
      {999.0f, "999"},
      {999.5f, "999"},  // floored before the digits are counted
      {1000.0f, "1K"},
      {1049.0f, "1.0K"},
      {1050.0f, "1.0K"},
      {1500.0f, "1.5K"},
      {1999.0f, "1.9K"},
      {2000.0f, "2K"},
      {12345.0f, "12.3K"},
      {999999.0f, "999.9K"},
      {1000000.0f, "1M"},
      {1234567.0f, "1.2M"},
      {9999999.0f, "9.9M"},
      {10000000.0f, "10M"},  // the first value in scientific form
      {123456789.0f, "123.4M"},
      {2e9f, "2B"},
      {3e27f, "3S"},
      {1e30f, "1000S"},  // beyond the last letter
      {-5.0f, "-5"},
      {-0.5f, "-1"},
      {-1500.0f, "-1.5K"},
      {-1234.0f, "-1.3K"},  // truncation goes down, away from zero
      {-100.0f, "-0.1K"},   // the minus sign counts as a digit
      {-12345678.0f, "-12.4M"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(GameUtils::FloatToUnit(v), text) << text;
}

TEST(GameUtils, FloatToUnit3) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {999.5f, "999"},
      {1000.0f, "1K"},
      {1049.0f, "1.049K"},
      {1500.0f, "1.500K"},
      {99999.0f, "99.999K"},
      {123456.0f, "123.45K"},
      {1234567.0f, "1.234M"},
      {12345678.0f, "12.345M"},
      {-1500.0f, "-1.500K"},
      {-0.25f, "-1"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(GameUtils::FloatToUnit3(v), text) << text;
}

TEST(GameUtils, DoubleToUnit3) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {999.9, "999"},
      {1000.0, "1K"},
      {1500.0, "1.500K"},
      {123456.0, "123.45K"},
      {1e6, "1M"},
      {1e9, "1B"},
      {1e12, "1.000T"},  // the power of ten is a float, a little below 10^12
      {999999999999999.0, "1000.00T"},
      {1e15, "1.000P"},  // the first value in scientific form
      {2.5e15, "2.500P"},
      {-1500.0, "-1.500K"},
      {-0.5, "-1"},
      {1e30, "1000.00S"},  // beyond the last letter
  };
  for (auto [v, text] : cases) EXPECT_EQ(GameUtils::DoubleToUnit3(v), text) << text;
}

TEST(GameUtils, UnitToFloat) {
  const std::pair<const char*, float> cases[] = {
      {"250", 250.0f},          {"1.5K", 1500.0f},    {"0.9B", 900000000.0f}, {"2B", 2e9f},
      {"12.345M", 12345000.0f}, {"3S", 3.0f * 1e27f}, {"-2K", -2000.0f},      {"0", 0.0f},
      {"1E+07", 1e7f},
  };
  for (auto [text, v] : cases) EXPECT_EQ(GameUtils::UnitToFloat(text), v) << text;
  // The texts are written by FloatToUnit and read back.
  EXPECT_EQ(GameUtils::UnitToFloat(GameUtils::FloatToUnit(1500.0f)), 1500.0f);
}

TEST(GameUtils, UnitToFloatRejectsWhatIsNoUnitNumber) {
  for (const char* text : {"", "K", "1.5k", "1,5K", "1.5KK", "abc", "inf", "1.5K "}) {
    try {
      GameUtils::UnitToFloat(text);
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos) << e.what();
    }
  }
}

TEST(GameUtils, ClockTexts) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "00:00", "00:00:00"},       {59, "00:59", "00:00:59"},        {60, "01:00", "00:01:00"},
      {3599, "59:59", "00:59:59"},    {3661, "61:01", "01:01:01"},      {6000, "100:00", "01:40:00"},
      {86399, "1439:59", "23:59:59"}, {360000, "6000:00", "100:00:00"}, {-1, "00:00", "00:00:00"},
      {-3700, "00:00", "00:00:00"},
  };
  for (auto [s, mmss, hhmmss] : cases) {
    EXPECT_EQ(GameUtils::ParseSecondToMMSS(s), mmss) << s;
    EXPECT_EQ(GameUtils::ParseSecondToHHMMSS(s), hhmmss) << s;
  }
}

TEST(GameUtils, IsRequiredTimeExcludesBothEnds) {
  const std::tuple<int, int, int, bool> cases[] = {
      {8, 0, 0, false},  {8, 0, 1, true},   {12, 30, 0, true}, {19, 59, 59, true},
      {20, 0, 0, false}, {23, 0, 0, false}, {0, 0, 0, false},
  };
  for (auto [h, m, s, inside] : cases)
    EXPECT_EQ(GameUtils::IsRequiredTime(DateTime::FromCivil(2024, 3, 9, h, m, s), "08:00", "20:00"), inside)
        << h << ":" << m << ":" << s;
  EXPECT_TRUE(GameUtils::IsRequiredTime(DateTime::FromCivil(2024, 3, 9, 8, 0, 0.5), "8:00", "20:00:00"));
  for (const char* bad : {"8", "24:00", "08:60", "08:00x", ""})
    EXPECT_THROW(GameUtils::IsRequiredTime(DateTime(), bad, "20:00"), std::invalid_argument) << bad;
}

TEST(GameUtils, CurrentTimeIsWholeUniversalSeconds) {
  engine::Runtime rt;
  rt.SetClock(std::make_unique<engine::ManualClock>(1700000000.75, 8 * 3600));
  EXPECT_EQ(GameUtils::GetCurrentTime(), 1700000000.0);
}

TEST(GameUtils, SmallIndexHelpers) {
  const std::tuple<int, int, int> repeat[] = {{7, 5, 2},
                                              {-1, 5, 4},
                                              {-5, 5, 0},
                                              {-6, 5, 4},
                                              {3, 0, 0},
                                              {3, -2, 0},
                                              {std::numeric_limits<int>::min(), 7, 5}};
  for (auto [val, max, index] : repeat)
    EXPECT_EQ(GameUtils::RepeatIndex(val, max), index) << val << " " << max;
  const std::pair<int, int> dir[] = {{0, 1}, {1, -1}, {2, -3}, {-1, 3}};
  for (auto [index, side] : dir) EXPECT_EQ(GameUtils::GetDir(index), side) << index;
}

TEST(GameUtils, InitTranLocalResetsTheLocalTransform) {
  engine::Runtime rt;
  auto& parent = engine::Object::Create("parent");
  parent.transform().localPosition = {5, 5, 5};
  auto& child = engine::Object::Create("child", &parent);
  auto& t = child.transform();
  t.localPosition = {1, 2, 3};
  t.SetLocalEulerAngles({0, 0, 90});
  t.localScale = {2, 2, 2};
  GameUtils::InitTranLocal(t);
  EXPECT_EQ(t.localPosition, glm::vec3(0));
  EXPECT_EQ(t.localRotation, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(t.localScale, glm::vec3(1));
  EXPECT_EQ(t.position(), glm::vec3(5, 5, 5));
}

struct Row {
  int ID;
  std::string GoldCost;
};
VELMORA_RECORD(Row, ID, GoldCost)

class GetJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets / "Json");
    engine::res::SetAssetsRoot(assets.path());
  }
  void TearDown() override { engine::res::SetAssetsRoot(old); }
  void Write(const char* name, const char* text) { std::ofstream(assets / "Json" / name) << text; }
  std::filesystem::path old = engine::res::AssetsRoot();
  TempDir assets;
};

TEST_F(GetJsonTest, MapsTheTableOfAResourcePath) {
  Write("MergeTarget.json", R"([{"ID": 1, "GoldCost": "1.5K"}, {"ID": 2, "GoldCost": "3K"}])");
  auto rows = GameUtils::GetJson<Row>("Json/MergeTarget");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].ID, 2);
  EXPECT_EQ(rows[1].GoldCost, "3K");
}

TEST_F(GetJsonTest, AMissingOrMalformedTableNamesTheResource) {
  Write("Broken.json", R"([{"ID": 1, "GoldCost": "1K"}, {"ID": "two", "GoldCost": "2K"}])");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Json/Missing", -1, ""}, {"Json/Broken", 1, "ID"}, {"../Json/Broken", -1, ""}};
  for (auto [path, row, field] : cases) {
    try {
      GameUtils::GetJson<Row>(path);
      ADD_FAILURE() << path;
    } catch (const engine::json::TableError& e) {
      EXPECT_EQ(e.resource(), path);
      EXPECT_EQ(e.row(), row) << path;
      EXPECT_EQ(e.field(), field) << path;
    }
  }
}

}  // namespace

/*
 * Checks the texts shown for a plane level: the right entry in the current language, or a fixed
 * reminder when the level has none. Levels 1 to 50 have texts.
 */
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/PlaneConfig.h"

using testdata::DataTest;
using Tindrel::PlaneConfig;

namespace {

class PlaneTexts : public DataTest {};

// Names sit at 120 plus the level and details at 70 plus the level, so level 50 gives 170 and 120.
TEST_F(PlaneTexts, NamesAndDetailsByPlaneLevel) {
  auto& language = Tindrel::LanguageManager::Instance();
  language.systemLanguage = engine::SystemLanguage::English;
  language.Init();
  auto& p = PlaneConfig::Instance();
  EXPECT_EQ(p.GetPlaneName(1), "en121");
  EXPECT_EQ(p.GetPlaneName(50), "en170");
  EXPECT_EQ(p.GetPlaneDetail(1), "en71");
  EXPECT_EQ(p.GetPlaneDetail(50), "en120");
  // The texts follow the language manager's choice of the moment, as its own text source does.
  language.systemLanguage = engine::SystemLanguage::Korean;
  EXPECT_EQ(p.GetPlaneName(1), "ko121");
}

TEST_F(PlaneTexts, ALevelWithoutTextsGivesTheReminderOfItsOwnKind) {
  auto& p = PlaneConfig::Instance();
  // 0 and 51 lie just outside the range. Without the limits, level 51 would show entry 121, the
  // name of plane 1, as its detail.
  for (int lv : {0, 51, -3}) {
    EXPECT_EQ(p.GetPlaneName(lv), "需要修改对应配置表的飞机名字") << lv;
    EXPECT_EQ(p.GetPlaneDetail(lv), "需要修改对应配置表的描述") << lv;
  }
}

}  // namespace

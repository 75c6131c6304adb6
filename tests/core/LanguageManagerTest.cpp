/*
 * These tests check how a system language is turned into a column of the Language table, and how
 * the texts of that column reach the static entries of LanguageConfig. A test sets systemLanguage,
 * then asks for a text source with GetLanguage or has Init copy the texts. Texts are numbered from
 * 1 by their position in the table, and the fixture's texts carry their number, so en54 is text 54
 * of the English column. Some tests replace the table to reach its end or to try escapes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/DataFixture.h"

using engine::SystemLanguage;
using testdata::DataTest;
using Tindrel::LanguageManager;

namespace {

LanguageManager& L() {
  return LanguageManager::Instance();
}

TEST(SystemLanguageNames, MapLocaleNamesOntoTheLanguagesWithAColumn) {
  struct Case {
    const char* name;
    SystemLanguage language;
  };
  // For Chinese the region or script decides between simplified and traditional, and a bare zh
  // stays plain Chinese. An encoding suffix does not matter, the C locale counts as English, and
  // languages without a column become Other.
  for (Case c :
       {Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, Case{"zh", SystemLanguage::Chinese},
        Case{"zh_TW", SystemLanguage::ChineseTraditional},
        Case{"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        Case{"zh_Hant_TW", SystemLanguage::ChineseTraditional}, Case{"ko_KR.UTF-8", SystemLanguage::Korean},
        Case{"en_GB.UTF-8", SystemLanguage::English}, Case{"C", SystemLanguage::English},
        Case{"ja_JP.UTF-8", SystemLanguage::Other}, Case{"de_DE@euro", SystemLanguage::Other}})
    EXPECT_EQ(engine::ParseLocaleName(c.name), c.language) << c.name;
}

class Localisation : public DataTest {};

TEST_F(Localisation, TheSystemLanguageChoosesTheColumnAndTheCode) {
  struct Case {
    SystemLanguage system;
    const char* text1;
    const char* code;
    bool isCn;
  };
  // Traditional Chinese shares the code cn but is not IsCn, so the code alone does not tell the
  // two apart.
  for (Case c :
       {Case{SystemLanguage::Chinese, "cn1", "cn", true},
        Case{SystemLanguage::ChineseSimplified, "cn1", "cn", true},
        Case{SystemLanguage::ChineseTraditional, "tc1", "cn", false},
        Case{SystemLanguage::Korean, "ko1", "kor", false}, Case{SystemLanguage::English, "en1", "en", false},
        Case{SystemLanguage::Other, "en1", "en", false}}) {
    L().systemLanguage = c.system;
    // A value no language uses, so a code left over from the previous case cannot pass the check
    // below.
    L().language = "?";
    EXPECT_EQ(L().GetLanguage()->GetTxt(1), c.text1);
    EXPECT_EQ(L().language, c.code);
    EXPECT_EQ(L().IsCn(), c.isCn);
  }
}

// Eight text sources: the four the system language chooses, and four prepared ones that read the
// English column and are never chosen, even on a desktop in their language.
TEST_F(Localisation, EveryTextSourceReadsItsColumn) {
  struct Case {
    const char* name;
    std::unique_ptr<Tindrel::Language> source;
    const char* text42;
  };
  Case cases[] = {{"Cn", std::make_unique<Tindrel::LanguageCn>(), "cn42"},
                  {"Traditional", std::make_unique<Tindrel::LanguageTraditional>(), "tc42"},
                  {"Korean", std::make_unique<Tindrel::LanguageKorean>(), "ko42"},
                  {"En", std::make_unique<Tindrel::LanguageEn>(), "en42"},
                  {"De", std::make_unique<Tindrel::LanguageDe>(), "en42"},
                  {"Portuguese", std::make_unique<Tindrel::LanguagePortuguese>(), "en42"},
                  {"Ru", std::make_unique<Tindrel::LanguageRu>(), "en42"},
                  {"Spanish", std::make_unique<Tindrel::LanguageSpanish>(), "en42"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.source->GetTxt(42), c.text42) << c.name;
    EXPECT_EQ(c.source->GetTxt(361), "") << c.name << ": past the table";
  }
  for (const char* locale : {"de_DE.UTF-8", "pt_BR.UTF-8", "pt_PT", "ru_RU.UTF-8", "es_ES.UTF-8"}) {
    L().systemLanguage = engine::ParseLocaleName(locale);
    auto source = L().GetLanguage();
    // The type is checked because the text would prove nothing: the prepared sources give the same
    // English text.
    EXPECT_NE(dynamic_cast<Tindrel::LanguageEn*>(source.get()), nullptr) << locale << ": English is chosen";
    EXPECT_EQ(L().language, "en") << locale;
  }
}

TEST_F(Localisation, EachCallGivesANewSourceReadingTheSameColumn) {
  L().systemLanguage = SystemLanguage::Korean;
  auto a = L().GetLanguage();
  auto b = L().GetLanguage();
  // Both sources are alive here, so different addresses do mean two objects.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->GetTxt(42), b->GetTxt(42));
  EXPECT_EQ(a->GetTxt(360), "ko360");
  EXPECT_EQ(a->GetTxt(361), "") << "past the table";
  // Numbering starts at 1, so 0 gives an empty text just as a number past the end does.
  EXPECT_EQ(a->GetTxt(0), "");
}

TEST_F(Localisation, TheTextNumberIsThePositionNotTheRowsId) {
  // The only row has ID 7 but is read as text 1.
  SetTable("Language", R"([{"ID":7,"En":"first","Cn":"","TC":"","Korean":""}])");
  L().systemLanguage = SystemLanguage::English;
  EXPECT_EQ(L().GetLanguage()->GetTxt(1), "first");
}

TEST_F(Localisation, InitOverwritesTheNumberedEntriesAndKeepsTheOthers) {
  // Read before Init, so the built-in text must still be in place: values written by another
  // test's Init must not survive into this one.
  EXPECT_EQ(LanguageConfig::result_title, "第{0}关");
  L().systemLanguage = SystemLanguage::English;
  L().Init();
  EXPECT_EQ(L().language, "en");
  EXPECT_EQ(LanguageConfig::result_title, "en1");
  EXPECT_EQ(LanguageConfig::common_got, "en173");
  // One text may fill several entries: 54 is used twice here, and 282 twice below.
  EXPECT_EQ(LanguageConfig::topbanner_second, "en54");
  EXPECT_EQ(LanguageConfig::shop_earning, "en54");
  EXPECT_EQ(LanguageConfig::offline_title_tips, "en282");
  EXPECT_EQ(LanguageConfig::automerge_introduce, "en282");
  EXPECT_EQ(LanguageConfig::purchase_allDiamondCountAdd, "en359");
  // Arrays take consecutive texts, checked at both ends: system_tips[0] is 246 and system_tips[7]
  // is 246 + 7 = 253.
  EXPECT_EQ(LanguageConfig::system_tips[0], "en246");
  EXPECT_EQ(LanguageConfig::system_tips[7], "en253");
  EXPECT_EQ(LanguageConfig::TASK_TITLE[7], "en296");
  EXPECT_EQ(LanguageConfig::MapNams[10], "en316");
  EXPECT_EQ(LanguageConfig::MapVirusTip1[0], "en320");
  EXPECT_EQ(LanguageConfig::MapVirusTip1[10], "en330");
  // Never overwritten, in every language.
  EXPECT_EQ(LanguageConfig::common_level_unluck, "{0}关解锁");
  EXPECT_EQ(LanguageConfig::main_purchase, "商城");
  EXPECT_EQ(LanguageConfig::TASK_COMPLETE, "<color=#FFDB00>Complete!</color>");
  EXPECT_EQ(LanguageConfig::COLLECT, "Collect");
  EXPECT_EQ(LanguageConfig::MapTip2[0], "不要触碰病毒");
  EXPECT_EQ(LanguageConfig::MapTip2[1], "射速道具可以增加子弹数量");
  EXPECT_EQ(LanguageConfig::battleready_home, "home");
  EXPECT_EQ(LanguageConfig::battleready_changeplane, "Aircraft Change");
  EXPECT_EQ(LanguageConfig::plane_17, "飞机描述1");
  EXPECT_EQ(LanguageConfig::plane_name_50, "飞机名字1");
}

TEST_F(Localisation, AShortTableLeavesTheEntriesPastItsEndEmpty) {
  std::vector<LanguageStruct> texts;
  for (int id = 1; id <= 300; ++id) texts.push_back(testdata::Text(id));
  SetTable("Language", testdata::Rows(texts));
  L().systemLanguage = SystemLanguage::ChineseSimplified;
  L().Init();
  // Texts 299 and 300 are the last two in the table. MapNams[10], for example, is text 316 in the
  // full table, so it lies past the end here.
  EXPECT_EQ(LanguageConfig::DIALY_TASK_TITLE, "cn299");
  EXPECT_EQ(LanguageConfig::Daily_RichReward, "cn300");
  EXPECT_EQ(LanguageConfig::DIALY_TASK_TIME_TITLE, "");
  EXPECT_EQ(LanguageConfig::MapNams[0], "");
  EXPECT_EQ(LanguageConfig::item_WeakenVenom, "");
  EXPECT_EQ(LanguageConfig::purchase_TitleShop, "");
  EXPECT_EQ(LanguageConfig::MapKillCount, "");
  EXPECT_EQ(LanguageConfig::TASK_TITLE[7], "cn296");
}

TEST_F(Localisation, OnlyTheTwoLongNoticesTurnEscapesIntoLineBreaksAndWideSpaces) {
  std::vector<LanguageStruct> texts;
  for (int id = 1; id <= 360; ++id) texts.push_back(testdata::Text(id));
  // The index is one less than the text number, so these are texts 69, 207 and 2. The raw literals
  // hold a backslash followed by letters, not a real line break or wide space.
  texts[68].En = R"(\u3000\u3000Collect gold\nbefore the clock runs out)";
  texts[206].En = R"(Fly far\nfly long)";
  texts[1].En = R"(Reward\n)";
  SetTable("Language", testdata::Rows(texts));
  L().systemLanguage = SystemLanguage::English;
  L().Init();
  EXPECT_EQ(LanguageConfig::goldLevel_MainContext1, "\u3000\u3000Collect gold\nbefore the clock runs out");
  EXPECT_EQ(LanguageConfig::endlessLevel_Context, "Fly far\nfly long");
  // An ordinary entry keeps the backslash and the n as two characters, even though its text has
  // the same escape.
  EXPECT_EQ(LanguageConfig::result_reward, R"(Reward\n)");
}

}  // namespace

// The analytics catalogue and its two channels, read back from the analytics file: lines with
// "event" (or "level") came through the SDK channel, lines with "bridge" through the native side.
#include <gtest/gtest.h>

#include "core/base/MergeUtils.h"
#include "services/ServicesFixture.h"
#include "services/analytics/UmSdk.h"

using json = nlohmann::ordered_json;

// The fixture fixes the wallet and the level before a test runs, so the common keys have known
// texts. Tests call the manager through am(), then read the analytics file back with Lines, by
// channel and event name, or with the fixture's Events, by channel alone.
class Analytics : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    GameGlobalData::gold = 1500;
    GameGlobalData::diamond = 12345;
    // The reported level is one above this index: 6 here is "7" in the common keys and in the id
    // of the level calls.
    GameGlobalData::venomLevelID = 6;
    AnalyzeSdk::Instance().Init("um-key", "desktop");
  }
  AnalyzeManager& am() { return AnalyzeManager::Instance(); }
  // The lines of one channel for one event, in order.
  std::vector<json> Lines(const std::string& channel, const std::string& name) const {
    std::vector<json> out;
    // A line of the other channel has no such key, so value() gives the empty default, which
    // matches no event name asked for here.
    for (auto& j : AnalyticsLines())
      if (j.value(channel, "") == name) out.push_back(j);
    return out;
  }
  // Gives the parameter names in the order they were written. The json alias is ordered_json,
  // which keeps insertion order; the plain json type would sort the keys, and the checks that the
  // common keys come first would mean nothing. The line must hold "params".
  static std::vector<std::string> Keys(const json& line) {
    std::vector<std::string> keys;
    for (auto& [k, v] : line["params"].items()) keys.push_back(k);
    return keys;
  }
};

TEST_F(Analytics, EveryEventCarriesTheCommonKeysFirstOnBothChannels) {
  am().ShopBuyByGold(3);
  for (const char* channel : {"event", "bridge"}) {
    auto lines = Lines(channel, "ShopBuyByGold");
    ASSERT_EQ(lines.size(), 1u) << channel;
    // Comparing vectors checks order as well as content, so an event's own key has to follow the
    // three common ones.
    EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"gold", "diamond", "level", "shopId"})) << channel;
    EXPECT_EQ(lines[0]["params"]["gold"], "1.500K");
    EXPECT_EQ(lines[0]["params"]["diamond"], "12.3K");
    EXPECT_EQ(lines[0]["params"]["level"], "7");
    EXPECT_EQ(lines[0]["params"]["shopId"], "3");
  }
}

TEST_F(Analytics, ABattleEnterAlsoRaisesItsLevelNumberEventOnTheSdkOnly) {
  am().NormalBattleEnter(7);
  // The order counts too: the battle's own event is written first, then the one with the number in
  // its name.
  EXPECT_EQ(Events("event"), (std::vector<std::string>{"NormalBattleEnter", "levelEnter7"}));
  EXPECT_EQ(Events("bridge"), std::vector<std::string>{"NormalBattleEnter"});
  EXPECT_EQ(Keys(Lines("event", "NormalBattleEnter")[0]),
            (std::vector<std::string>{"gold", "diamond", "level", "lv"}));
  // The level-number event has no "lv": its number is in the name alone, next to the common keys.
  EXPECT_EQ(Keys(Lines("event", "levelEnter7")[0]), (std::vector<std::string>{"gold", "diamond", "level"}));
  EXPECT_EQ(Lines("bridge", "NormalBattleEnter")[0]["params"]["lv"], "7");
}

TEST_F(Analytics, LevelNumberEventsStopAtOneHundred) {
  struct Case {
    int id;
    std::vector<std::string> sdk;
  };
  // The numbered event exists for 1 to 100, both ends included. 0, 101 and -3 lie just outside or
  // below that range and must leave the plain event alone.
  const Case cases[] = {{0, {"NormalBattleFail"}},
                        {1, {"NormalBattleFail", "level1"}},
                        {100, {"NormalBattleFail", "level100"}},
                        {101, {"NormalBattleFail"}},
                        {-3, {"NormalBattleFail"}}};
  for (const auto& c : cases) {
    // Starts the case with no earlier lines. Without the removal, the list for id 1 would still
    // begin with the event of id 0 and the comparison would fail.
    std::filesystem::remove(dir.path() / "analytics.jsonl");
    rt->Get<engine::device::AnalyticsSink>().SetPath(dir.path() / "analytics.jsonl");
    am().NormalBattleFail(c.id);
    EXPECT_EQ(Events("event"), c.sdk) << c.id;
  }
}

TEST_F(Analytics, LevelCallsUseTheSdksLevelChannelAndTheNativeSide) {
  am().StartLevel();
  am().EndLevel(true);
  am().FailLevel();
  std::vector<std::string> levels;
  for (auto& j : AnalyticsLines())
    if (j.contains("level"))
      levels.push_back(j["level"].get<std::string>() + " " + j["id"].get<std::string>());
  EXPECT_EQ(levels, (std::vector<std::string>{"start 7", "finish 7", "fail 7"}));
  EXPECT_EQ(Events("bridge"), (std::vector<std::string>{"StartLv", "EndLv", "FailLv"}));
  EXPECT_TRUE(Events("event").empty());
}

// Parameters are texts on both channels: false becomes "0", 0.5f becomes "0.5" and 100.0f becomes
// "100" with no decimal part.
TEST_F(Analytics, ValuesAreWrittenAsTheirOwnTexts) {
  am().ResultReward(4, false, 0.5f, 2);
  am().MapVenomReward(1, 100.0f);
  am().WeaponUnlock(2);
  am().WeaponUpPowerVideo(1, 3);
  am().SpaceResultFor3();
  auto reward = Lines("bridge", "ResultReward").at(0)["params"];
  EXPECT_EQ(reward["isWin"], "0");
  EXPECT_EQ(reward["diamondNum"], "0.5");
  EXPECT_EQ(Lines("bridge", "MapVenomReward").at(0)["params"]["num"], "100");
  // The number in an event name need not be the argument: WeaponUnlock(2) is found under
  // WeaponUnlock0, while WeaponUpPowerVideo(1, 3) takes its first argument as the suffix and sends
  // the second as weaponCurLv.
  EXPECT_EQ(Lines("event", "WeaponUnlock0").size(), 1u);
  EXPECT_EQ(Lines("event", "WeaponUpPowerVideo1").at(0)["params"]["weaponCurLv"], "3");
  EXPECT_EQ(Lines("event", "SpaceResultFor3").size(), 1u);
}

// On the SDK channel a parameter travels as "key@value"; a value holding '@' itself arrives whole
// on both channels.
TEST_F(Analytics, AValueWithTheSeparatorArrivesWholeOnBothChannels) {
  // With "a@b" the SDK parameter is "ClickShare@a@b". Cutting at the first '@' gives back "a@b";
  // cutting at the last would make the key "ClickShare@a", and cutting at every one would lose the
  // "b".
  const char* values[] = {"a@b", "a@@b", "@lead", "trail@", "@", "plain", ""};
  for (const char* value : values) {
    std::filesystem::remove(dir.path() / "analytics.jsonl");
    rt->Get<engine::device::AnalyticsSink>().SetPath(dir.path() / "analytics.jsonl");
    am().ShareEvent("ClickShare", value);
    for (const char* channel : {"event", "bridge"}) {
      auto lines = Lines(channel, "ShareEvent");
      ASSERT_EQ(lines.size(), 1u) << channel << " '" << value << "'";
      EXPECT_EQ(lines[0]["params"]["ClickShare"], value) << channel << " '" << value << "'";
      EXPECT_EQ(lines[0]["params"]["gold"], "1.500K") << "the common keys are untouched";
    }
  }
}

// The SDK wrapper's own split: the first '@' parts key from value, a text without one is dropped.
TEST_F(Analytics, TheSdkChannelSplitsEachParameterAtItsFirstSeparator) {
  struct Case {
    std::string arg;
    bool kept;
    std::string key, value;
  };
  const Case cases[] = {{"k@v", true, "k", "v"},
                        {"k@a@b", true, "k", "a@b"},
                        {"k@", true, "k", ""},
                        {"@v", true, "", "v"},
                        {"mail@x@example.org", true, "mail", "x@example.org"},
                        {"no separator", false, "", ""},
                        {"", false, "", ""}};
  for (const Case& c : cases) {
    std::filesystem::remove(dir.path() / "analytics.jsonl");
    rt->Get<engine::device::AnalyticsSink>().SetPath(dir.path() / "analytics.jsonl");
    UmSdk sdk(false, "um-key", "desktop");
    // UmSdk is called directly here, so no common keys are added and the parameter count is exact:
    // "first" alone when the case's text is dropped, two when it is kept. The event itself is
    // written either way.
    sdk.OnEvent("Probe", {"first@1", c.arg}, '@');
    auto lines = Lines("event", "Probe");
    ASSERT_EQ(lines.size(), 1u) << c.arg;
    const auto& params = lines[0]["params"];
    EXPECT_EQ(params["first"], "1") << c.arg;
    EXPECT_EQ(params.size(), c.kept ? 2u : 1u) << c.arg;
    if (c.kept) {
      // The default text sets a key that never arrived apart from one that arrived with an empty
      // value, as "k@" does.
      EXPECT_EQ(params.value(c.key, std::string("<missing>")), c.value) << c.arg;
    }
  }
}

TEST_F(Analytics, TimeReportsSendWholeSecondsAndNothingBelowOne) {
  GameGlobalData::_tempTimeMainStart = MergeUtils::GetCurrentTime();
  clock().Advance(0.4);
  am().UploadMainTime();
  EXPECT_TRUE(Lines("bridge", "UploadMainTime").empty());
  // The start mark is cleared even though nothing was sent, so a short stay is dropped and not
  // saved up.
  EXPECT_EQ(GameGlobalData::_tempTimeMainStart, 0);

  GameGlobalData::_tempTimeMainStart = MergeUtils::GetCurrentTime();
  clock().Advance(75.9);
  am().UploadMainTime();
  auto sdk = Lines("event", "UploadMainTime");
  ASSERT_EQ(sdk.size(), 1u);
  // 75.9 seconds are cut to 75, not rounded to 76. The 0.4 from before must not be added either:
  // 76.3 would be reported as 76.
  EXPECT_EQ(sdk[0]["value"], 75);
  // On the SDK channel the seconds travel as the number in "value" and "time" is a fixed label;
  // the native side gets the seconds as text in "time".
  EXPECT_EQ(sdk[0]["params"]["time"], "使用时长");
  EXPECT_EQ(Keys(sdk[0]), std::vector<std::string>{"time"}) << "no common keys on the SDK channel";
  EXPECT_EQ(Lines("bridge", "UploadMainTime").at(0)["params"]["time"], "75");
  EXPECT_EQ(GameGlobalData::_tempTimeMain, 0);
}

TEST_F(Analytics, ABattleClockStoppedEarlierStillReportsItsTotal) {
  // Only the accumulated total is set, with no start mark, and 12.7 is again cut to whole seconds.
  GameGlobalData::_tempTimeGame = 12.7;
  am().UploadBattleTime();
  EXPECT_EQ(Lines("bridge", "UploadBattleTime").at(0)["params"]["time"], "12");
}

TEST_F(Analytics, TheFillQuestionIsReportedUnderItsTwoNames) {
  am().LoadVideoAndFill("shopbuy");
  am().LoadVideoAndNoFill("revive");
  // The second name begins with "Show" although the method begins with "Load"; the text sent is
  // what counts, so renaming the method must not change it.
  EXPECT_EQ(Events("event"), (std::vector<std::string>{"LoadVideoAndFill", "ShowVideoAndNoFill"}));
}

// Nothing is started in a common set-up, because the tests differ in the flag they pass to
// StartUp.
class AnalyticsInTestMode : public ServicesFixture {};

TEST_F(AnalyticsInTestMode, NothingReachesEitherChannel) {
  AnalyzeSdk::Instance().StartUp(true, "um-key", "desktop");
  auto& am = AnalyzeManager::Instance();
  am.NormalBattleEnter(7);
  am.StartLevel();
  am.ShowVedio("shopbuy");
  // Gives the time report 30 seconds to send. With a total of zero it would stay silent anyway and
  // prove nothing about test mode.
  GameGlobalData::_tempTimeMain = 30;
  am.UploadMainTime();
  EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(AnalyticsInTestMode, TheNativeSideCanSwitchAnalyticsOff) {
  engine::device::BridgeAnswers answers;
  answers.analyticsTest = true;
  bridge().Configure(answers);
  // The game's own flag is false here, so the native side's answer alone is enough to silence
  // analytics. Even the line StartUp otherwise writes is absent.
  AnalyzeSdk::Instance().StartUp(false, "um-key", "desktop");
  AnalyzeManager::Instance().Offline();
  EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(AnalyticsInTestMode, TheStartUpWritesNoKey) {
  AnalyzeSdk::Instance().StartUp(false, "secret-um-key", "desktop");
  auto lines = AnalyticsLines();
  // One line is the whole file at this point, so searching its dump covers everything StartUp
  // wrote.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["key"], "given");
  EXPECT_EQ(lines[0].dump().find("secret-um-key"), std::string::npos);
}

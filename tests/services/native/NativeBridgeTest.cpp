// The calls to the native side and its messages back to "CallbackHandler", through the desktop bridge.
#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "services/ServicesFixture.h"
#include "services/native/SDKManager.h"

using engine::device::BridgeAnswers;
using engine::device::ShareAnswer;
using engine::device::Vibration;

// The fixture registers a success and a fail action for ShareType::Clearing only and counts their
// runs. Tests send a share or a raw message, step a frame so that it is handled, and then compare
// the counters with the reported events.
class NativeBridge : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // This object is gone when SetUp returns; the messages in the tests are handled without it.
    SDKManager sdk;
    AnalyzeSdk::Instance().Init("um", "desktop");
    // The action tables are static and the lambdas capture this fixture. Assigning the entries in
    // SetUp replaces whatever an earlier test's fixture left under the same key.
    CallbackHandler::ShareSucceseEvent[ShareType::Clearing] = [this] { ++rewards; };
    CallbackHandler::ShareFailEvent[ShareType::Clearing] = [this] { ++failures; };
  }
  // Decides how the bridge answers the shares that follow. The other answers go back to their
  // defaults, since the struct is built anew.
  void Answer(ShareAnswer share) {
    BridgeAnswers a;
    a.share = share;
    bridge().Configure(a);
  }
  int ShareSuccessReports() {
    int n = 0;
    // The comparison adds 1 or 0. The spelling "ShareSuccese" is the event name as sent, so
    // correcting it here alone would make the count 0.
    for (auto& e : Events("event")) n += e == "ShareSuccese";
    return n;
  }
  int rewards = 0;
  int failures = 0;
};

TEST_F(NativeBridge, AShareFromTheResultScreenPaysItsRewardOnce) {
  SdkUtils::Instance().ShareFaceBook("https://store.example/velmora", ShareType::Clearing);
  ASSERT_EQ(bridge().shares().size(), 1u);
  EXPECT_EQ(bridge().shares()[0].text, "Tap to play!!");
  EXPECT_EQ(bridge().shares()[0].link, "https://store.example/velmora");
  EXPECT_EQ(rewards, 0) << "the answer comes as a message, in a frame";
  rt->StepFrames(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ShareSuccessReports(), 1);
  // The pending type is cleared once answered; this is what keeps a second success from paying
  // again.
  EXPECT_EQ(CallbackHandler::CurShareType, ShareType::None);
  auto clicks = Events("bridge");
  EXPECT_NE(std::find(clicks.begin(), clicks.end(), "ShareEvent"), clicks.end());
}

TEST_F(NativeBridge, ARepeatedOrUnaskedSuccessPaysNothing) {
  SdkUtils::Instance().ShareFaceBook("link", ShareType::Clearing);
  rt->StepFrames(1);
  bridge().SendMessage("ShareSuc", "again");
  bridge().SendMessage("ShareSuc", "unasked");
  rt->StepFrames(1);
  EXPECT_EQ(rewards, 1);
  // The share's own success and the two extra messages make three reports, while only the first
  // found a share waiting.
  EXPECT_EQ(ShareSuccessReports(), 3) << "every success the native side sends is reported";
}

TEST_F(NativeBridge, AShareWithoutARegisteredActionIsStillReported) {
  // No action is registered for this type, so the handler has to cope with a missing entry and
  // still send the report.
  SdkUtils::Instance().ShareFaceBook("link", ShareType::NewPlaneCombine);
  rt->StepFrames(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(ShareSuccessReports(), 1);
}

TEST_F(NativeBridge, AFailedShareRunsTheFailActionAndPaysNothing) {
  Answer(ShareAnswer::Fail);
  SdkUtils::Instance().ShareFaceBook("link", ShareType::Clearing);
  rt->StepFrames(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(ShareSuccessReports(), 0);
  // A failure also uses up the pending share, so a success arriving after it finds nothing to pay.
  bridge().SendMessage("ShareSuc", "late");
  rt->StepFrames(1);
  EXPECT_EQ(rewards, 0) << "the share was answered already";
}

TEST_F(NativeBridge, AShareWithoutAnAnswerWaits) {
  Answer(ShareAnswer::None);
  SdkUtils::Instance().ShareFaceBook("link", ShareType::Continue);
  rt->StepFrames(3);
  // With no answer the share stays pending however many frames pass; only an answer clears the
  // type.
  EXPECT_EQ(CallbackHandler::CurShareType, ShareType::Continue);
}

TEST_F(NativeBridge, CloseGameSavesThenAsksToCloseATenthOfASecondLater) {
  GameGlobalData::gold = 4242;
  auto& store = rt->Get<engine::PreferenceStore>();
  bridge().SendMessage("CloseGame", "");
  // A message is handled in a frame, not inside SendMessage, so nothing is saved yet.
  EXPECT_EQ(store.GetString("GameGold", ""), "");
  rt->StepFrames(1);
  EXPECT_EQ(store.GetString("GameGold", ""), "4242") << "saved as the message arrived";
  EXPECT_FALSE(bridge().closeRequested());
  // 0.05 seconds is still short of the delay; the next 0.1 brings the wait to about 0.15 and past
  // it.
  rt->StepSeconds(0.05);
  EXPECT_FALSE(bridge().closeRequested());
  rt->StepSeconds(0.1);
  EXPECT_TRUE(bridge().closeRequested());
}

TEST_F(NativeBridge, OnlyAFiniteTimeOfZeroOrMoreIsTakenAsTheServerTime) {
  struct Case {
    std::string text;
    double expected;  // the previous time is 5
    bool logged;      // a warning names the text
  };
  // The text must be a number from end to end: "12x" is refused though it starts with 12. Zero is
  // the lowest time taken, and a refused text leaves the 5 in place.
  const Case cases[] = {
      {"1700001234", 1700001234, false},
      {"1700001234.5", 1700001234.5, false},
      {"0", 0, false},
      {"", 5, false},  // nothing said: nothing to take or to report
      {"soon", 5, true},
      {"12x", 5, true},
      {"nan", 5, true},
      {"NaN", 5, true},
      {"inf", 5, true},
      {"-inf", 5, true},
      {"Infinity", 5, true},
      {"1e400", 5, true},  // beyond a double: no finite time
      {"-1", 5, true},
      {"-1700001234", 5, true},
  };
  for (const auto& c : cases) {
    GameGlobalData::serverTime = 5;
    // A new capture for every case keeps a warning from an earlier text out of this one's check.
    engine::log::LogCapture log;
    bridge().SendMessage("GetServerTimeCallback", c.text);
    rt->StepFrames(1);
    EXPECT_EQ(GameGlobalData::serverTime, c.expected) << "'" << c.text << "'";
    EXPECT_EQ(log.Contains("'" + c.text + "'"), c.logged) << "'" << c.text << "'";
  }
}

TEST_F(NativeBridge, TheConfiguredServerTimeArrivesAfterStart) {
  // The old runtime goes first and the new one is made after the file is written, so that it
  // starts with these settings. The stream is a temporary, closed at the end of its statement, so
  // the text is on disk by then.
  rt.reset();
  std::ofstream(dir.path() / "settings.json") << R"({"serverTime": "1700009999"})";
  rt = std::make_unique<engine::Runtime>();
  SDKManager sdk;
  // Called for its effect alone, before the frame in which the time arrives.
  bridge();
  rt->StepFrames(1);
  EXPECT_EQ(GameGlobalData::serverTime, 1700009999);
}

TEST_F(NativeBridge, TheAdvertisingIdIsAskedForUntilThereIsOne) {
  EXPECT_EQ(SdkUtils::Instance().GetGaID(), "");
  BridgeAnswers a;
  a.advertisingId = "gaid-1";
  bridge().Configure(a);
  // The earlier empty answer was not kept, so the native side is asked again; the first real id
  // then stays, even when the answer changes to "gaid-2".
  EXPECT_EQ(SdkUtils::Instance().GetGaID(), "gaid-1");
  a.advertisingId = "gaid-2";
  bridge().Configure(a);
  EXPECT_EQ(SdkUtils::Instance().GetGaID(), "gaid-1") << "kept once given";
}

TEST_F(NativeBridge, ShakeVibratesOnlyForFlagZero) {
  SdkUtils::Instance().Shake(1);
  EXPECT_TRUE(bridge().vibrations().empty());
  SdkUtils::Instance().Shake(0);
  ASSERT_EQ(bridge().vibrations().size(), 1u);
  EXPECT_EQ(bridge().vibrations()[0].kind, Vibration::Kind::OneShot);
}

TEST_F(NativeBridge, TheFlagsComeFromTheSettings) {
  rt.reset();
  // The two analytics flags differ, so a getter reading the wrong one of them would be noticed.
  std::ofstream(dir.path() / "settings.json") << R"({"adTest": true, "adDebug": true, "analyticsTest": false,
                                                    "analyticsDebug": true})";
  rt = std::make_unique<engine::Runtime>();
  auto& s = SdkUtils::Instance();
  EXPECT_TRUE(s.GetAdTest());
  EXPECT_TRUE(s.GetAdDebug());
  EXPECT_FALSE(s.GetUmTest());
  EXPECT_TRUE(s.GetUmDebug());
}

TEST_F(NativeBridge, PauseAndResumeReachTheSecondSdk) {
  rt->ApplicationPause(true);
  EXPECT_TRUE(network().paused());
  rt->ApplicationPause(false);
  EXPECT_FALSE(network().paused());
}

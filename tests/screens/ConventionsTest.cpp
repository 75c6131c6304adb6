/*
 * Exercises the helpers that the idle popups share: the video button, the ordered steps after a
 * video reward, and the diamond and gold payments. The tests call the helpers directly and judge
 * them by label and button state, the static balances in GameGlobalData, recorded events, or an
 * analytics file read back from a temporary folder. AdManager's test mode is the shared switch for
 * whether a video is ready, so each video button test sets it before using the button.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "IdleScreenFixture.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/Payment.h"
#include "screens/idle/Popup.h"
#include "services/analytics/AnalyzeSdk.h"
#include "support/TempDir.h"

namespace {

// A video button as a popup template has it: the button with its label and the dots label behind.
class VideoButtonTest : public idletest::IdleScreenFixture {
 protected:
  // The label and the dots are separate boxes under the button, so the loading text can stay still
  // while only the dots change.
  VideoButtonTest() {
    engine::Object& b = Box("btn_video", *root, {300, 100});
    button = &b.AddComponent<engine::Button>();
    label = &Box("txt", b, {200, 80}).AddComponent<engine::Label>();
    dots = &Box("txt_anim", b, {60, 80}).AddComponent<engine::Label>();
    video = idle::VideoButton({idle::Placement::Common, "speedup", &LanguageConfig::common_getReward3},
                              button, label, dots);
    GameGlobalData::AD_VEDIO = "video-common";
  }
  // Test mode counts every video as ready; without it and without a started network none is.
  static void Ready(bool ready) { AdManager::Instance().isTest = ready; }

  // Borrowed pointers to components that live on the scene objects built in the constructor, so
  // nothing here deletes them.
  engine::Button* button = nullptr;
  engine::Label* label = nullptr;
  engine::Label* dots = nullptr;
  idle::VideoButton video;
};

TEST_F(VideoButtonTest, AReadyVideoEnablesTheButtonWithTheReadyText) {
  Ready(true);
  video.Refresh(true);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(label->text(), LanguageConfig::common_getReward3);
  EXPECT_EQ(dots->text(), "");
}

// Covers the whole waiting cycle on one button: disabled with moving dots first, then enabled by a
// second Refresh once a video is ready.
TEST_F(VideoButtonTest, AMissingVideoShowsTheLoadingTextAndDotsThatComeOneByOneAndRestart) {
  Ready(false);
  video.Refresh(true);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(label->text(), LanguageConfig::common_loading);
  std::vector<std::string> seen;
  for (int f = 0; f < 75; ++f) {
    rt.StepFrames(1);
    // Only a change of text is stored, so the list holds the sequence of states however many
    // frames each one lasts.
    if (seen.empty() || seen.back() != dots->text()) seen.push_back(dots->text());
  }
  // Must stop the test on failure, because begin() + 4 below would run past the end of a shorter
  // list.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
            (std::vector<std::string>{"", ".", "..", "..."}));
  EXPECT_NE(dots->text(), "...");  // restarted after a second

  Ready(true);  // the video has loaded meanwhile
  video.Refresh(true);
  EXPECT_TRUE(button->interactable());
  // Gives a dots animation that survived the Refresh a full second to write again; the dots have
  // to stay empty beside the ready text.
  Seconds(1.0);
  EXPECT_EQ(dots->text(), "");
}

// The same missing video would disable the button and replace the text if the argument were true,
// so the untouched "before" shows that false returns without effect.
TEST_F(VideoButtonTest, ARefreshWhileThePopupIsClosedChangesNothing) {
  Ready(false);
  label->SetText("before");
  video.Refresh(false);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(label->text(), "before");
}

// No video is ready, yet the callback gets true exactly once within the call, and the absent toast
// shows that the no-video branch was not taken.
TEST_F(VideoButtonTest, AFreeUseGrantsWithoutAskingForAVideo) {
  Ready(false);
  auto& rec = Watch({"TIP_VIEW_SHOW"});
  std::vector<bool> got;
  video.Click(true, [&](bool r) { got.push_back(r); });
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 0);
}

// The callback is not called at all here, not even with false, so a caller can't use it to learn
// that the click failed.
TEST_F(VideoButtonTest, AClickWithoutAReadyVideoGivesTheNoVideoToastOnly) {
  Ready(false);
  auto& rec = Watch({"TIP_VIEW_SHOW"});
  bool called = false;
  video.Click(false, [&](bool) { called = true; });
  EXPECT_FALSE(called);
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_noVedio);
}

TEST_F(VideoButtonTest, AReadyVideoIsShownAndItsAnswerDecides) {
  Ready(true);
  std::vector<bool> got;
  video.Click(false, [&](bool r) { got.push_back(r); });
  // The answer is read two frames after the click, so the callback need not run inside Click
  // itself.
  rt.StepFrames(2);
  EXPECT_EQ(got, std::vector<bool>{true});
}

// The analytics channel written to a file of the test's own, read back line by line.
class VideoReward : public idletest::IdleScreenFixture {
 protected:
  VideoReward() {
    // The path is set before Init so that whatever is reported from Init onwards goes to this
    // test's own file.
    rt.Get<engine::device::AnalyticsSink>().SetPath(dir.path() / "analytics.jsonl");
    AnalyzeSdk::Instance().Init("um-key", "desktop");
  }
  // The "path" of every "ShowVedio" event reported so far.
  std::vector<std::string> VideoReports() const {
    // The file is opened afresh on each call, so the result covers the reports written up to that
    // moment. A file that does not exist yet fails the first getline and gives an empty list.
    std::vector<std::string> paths;
    std::ifstream in(dir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j.value("event", "") == "ShowVedio") paths.push_back(j["params"].value("path", ""));
    }
    return paths;
  }
  TempDir dir;
};

// The number behind each step name is the count of video reports at that moment: "report0" ran
// before the video report, "grant1" and "close1" after it.
TEST_F(VideoReward, TheFeaturesReportThenTheVideoReportThenTheGrantThenTheClose) {
  std::vector<std::string> order;
  // Each step notes how many video reports were out when it ran.
  auto step = [&](const char* name) {
    // The name is captured by value because the inner lambda runs after step has returned; order
    // is captured by reference so that all steps append to one list.
    return [this, &order, name] { order.push_back(name + std::to_string(VideoReports().size())); };
  };
  idle::RewardSteps steps{step("report"), true, step("grant"), step("close")};
  idle::OnVideoReward(false, "speedup", steps);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(VideoReports().empty()) << "no reward, no report";
  idle::OnVideoReward(true, "speedup", steps);
  EXPECT_EQ(order, (std::vector<std::string>{"report0", "grant1", "close1"}));
  EXPECT_EQ(VideoReports(), std::vector<std::string>{"speedup"});
}

TEST_F(VideoReward, AFeatureWithoutTheVideoReportGrantsWithoutIt) {
  std::vector<std::string> order;
  // The false turns the video report off, and the close step is left empty, which OnVideoReward
  // has to accept without trying to call it.
  idle::RewardSteps steps{[&] { order.push_back("report"); }, false, [&] { order.push_back("grant"); }, {}};
  idle::OnVideoReward(true, "luckDraw", steps);
  EXPECT_EQ(order, (std::vector<std::string>{"report", "grant"}));
  EXPECT_TRUE(VideoReports().empty());
}

class PaymentTest : public idletest::IdleScreenFixture {};

// Checks both sides of the limit with a balance of 20: a price of 20.5 is refused with the balance
// intact, while a price of exactly 20 is paid down to 0.
TEST_F(PaymentTest, ADiamondPriceUpToTheBalanceIsPaidAndAHigherOneGivesTheToastAndPaysNothing) {
  auto& rec = Watch({"SET_DIAMOND", "TIP_VIEW_SHOW"});
  GameGlobalData::diamond = 20;
  EXPECT_FALSE(idle::PayDiamond(20.5f));
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 20);
  ASSERT_NE(rec.Last<std::string>("TIP_VIEW_SHOW"), nullptr);
  EXPECT_EQ(*rec.Last<std::string>("TIP_VIEW_SHOW"), LanguageConfig::common_notEnoughDiamond);
  EXPECT_EQ(rec.Count("SET_DIAMOND"), 0);

  EXPECT_TRUE(idle::PayDiamond(20));
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 0) << "the whole balance";
  EXPECT_EQ(rec.Count("SET_DIAMOND"), 1) << "the balance shown again";
  // Still the one toast from the refusal above; the successful payment adds none.
  EXPECT_EQ(rec.Count("TIP_VIEW_SHOW"), 1);
}

TEST_F(PaymentTest, GoldIsTakenFromTheBalance) {
  auto& rec = Watch({"SET_GOLD"});
  GameGlobalData::gold = 200;
  idle::ChargeGold(123.5);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 76.5);
  EXPECT_EQ(rec.Count("SET_GOLD"), 1);
}

// A price equal to the balance counts as affordable: 10 diamonds of 10 give white and 100 gold of
// 100 give blue. Half a diamond or a hundredth of a gold more gives the shared short colour.
TEST_F(PaymentTest, PricesAreTintedByAffordability) {
  auto& label = Box("price", *root, {100, 50}).AddComponent<engine::Label>();
  GameGlobalData::diamond = 10;
  GameGlobalData::gold = 100;
  const glm::vec4 white{1, 1, 1, 1}, blue{36 / 255.0f, 117 / 255.0f, 216 / 255.0f, 1},
      short_{1, 1 / 3.0f, 1 / 3.0f, 1};
  struct Case {
    std::function<void()> tint;
    glm::vec4 colour;
  };
  for (const Case& k : {Case{[&] { idle::TintDiamondPrice(&label, 10); }, white},
                        Case{[&] { idle::TintDiamondPrice(&label, 10.5f); }, short_},
                        Case{[&] { idle::TintGoldPrice(&label, 100); }, blue},
                        Case{[&] { idle::TintGoldPrice(&label, 100.01); }, short_}}) {
    // Clears the colour left by the case before, so a tint call that did nothing could not pass on
    // an old value.
    label.SetColor(glm::vec4(0));
    k.tint();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(label.color()[i], k.colour[i], 1e-6f);
  }
}

}  // namespace
